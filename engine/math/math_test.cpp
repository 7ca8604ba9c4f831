/*
 * Checks the scalar, vector, quaternion, rect, matrix and colour helpers against worked values,
 * largely as tables of cases run through a loop. Near and SameRotation give tolerant comparisons
 * for vectors and rotations, while EXPECT_EQ is kept for results that must be exact, such as a
 * step that lands on its target. Many expected values rest on shared conventions: left-handed axes
 * with Y up, angles in degrees, and products that apply the right-hand factor first. The
 * static_asserts are checked during compilation, so breaking one stops the build instead of
 * failing a test.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <type_traits>

namespace gb {
namespace {

// Measures the distance between the points, so tol bounds the combined error of the components. A
// NaN distance fails the <= and is reported as a mismatch. Vector2 values arrive through their
// implicit conversion, with z = 0.
testing::AssertionResult Near(Vector3 a, Vector3 b, float tol = 1e-4f) {
  if (Vector3::Distance(a, b) <= tol) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                     << ", " << b.y << ", " << b.z << ")";
}

// Same rotation, whatever the sign of the quaternion.
testing::AssertionResult SameRotation(Quaternion a, Quaternion b, float tol = 1e-3f) {
  // A rotation is fixed by where it sends the three axes, so comparing those images is enough.
  // Comparing components would reject q against -q, although both turn vectors alike.
  for (Vector3 v : {Vector3::right(), Vector3::up(), Vector3::forward()})
    if (!Near(a * v, b * v, tol)) return Near(a * v, b * v, tol) << " rotating an axis";
  return testing::AssertionSuccess();
}

// Operator resolution: the conversions must not let mixed or missing operators compile.
template <class A, class B>
concept Addable = requires(A a, B b) {
  a + b;
};
template <class A, class B>
concept Multipliable = requires(A a, B b) {
  a* b;
};
static_assert(!Addable<Vector2, Vector3>);
static_assert(!Multipliable<Vector3, Vector3>);
static_assert(!Multipliable<Matrix4x4, Vector3>);  // no silent w = 0
// The arguments deduce both float and int for T, which rules out the integer template and leaves
// the float overload.
static_assert(std::is_same_v<decltype(Mathf::Clamp(0.5f, 0, 1)), float>);
static_assert(std::is_same_v<decltype(Mathf::Max(1, 2)), int>);
// The mixed list cannot deduce one integral T, so it becomes a float list; the int constants
// convert without narrowing because float holds them exactly.
static_assert(Mathf::Min({3, 1, 2}) == 1 && Mathf::Max({0.5f, 2, -1}) == 2.0f);
static_assert(Vector3(1, 2, 3) + Vector3(1, 1, 1) == Vector3(2, 3, 4));

TEST(MathfTest, RoundIsHalfToEven) {
  struct Case {
    float in, out;
  } cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2}, {3.5f, 4}, {-0.5f, 0},
               {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}};
  for (auto c : cases) {
    // Round(-0.5f) yields negative zero, which compares equal to 0.
    EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
  }
  // Truncation would give 0 for -0.5, so this tells a real floor from a plain cast.
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  // A plain cast of NaN or 1e20 to int is undefined behaviour; the helpers give 0 and the nearest
  // int limit instead.
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
}

// Repeat(-1, 3) subtracts floor(-1 / 3) * 3 = -3 and gives 2. PingPong(-1, 3) first wraps -1 into
// a length of 6, giving 5, then folds it: 3 - |5 - 3| = 1. DeltaAngle(10, 350) wraps to 340, which
// is above 180, so 360 is taken off to give -20; exactly 180 stays positive.
TEST(MathfTest, WrappingWithNegatives) {
  struct Case {
    const char* what;
    float got, want;
  } cases[] = {
      {"Repeat(-1, 3)", Mathf::Repeat(-1, 3), 2},
      {"Repeat(7, 3)", Mathf::Repeat(7, 3), 1},
      {"Repeat(-3, 3)", Mathf::Repeat(-3, 3), 0},
      {"PingPong(-1, 3)", Mathf::PingPong(-1, 3), 1},
      {"PingPong(4, 3)", Mathf::PingPong(4, 3), 2},
      {"PingPong(7, 3)", Mathf::PingPong(7, 3), 1},
      {"DeltaAngle(10, 350)", Mathf::DeltaAngle(10, 350), -20},
      {"DeltaAngle(350, 10)", Mathf::DeltaAngle(350, 10), 20},
      {"DeltaAngle(-170, 170)", Mathf::DeltaAngle(-170, 170), -20},
      {"DeltaAngle(0, -180)", Mathf::DeltaAngle(0, -180), 180},
      {"DeltaAngle(720, -90)", Mathf::DeltaAngle(720, -90), -90},
      {"LerpAngle(350, 10, 0.5)", Mathf::LerpAngle(350, 10, 0.5f), 360},
      {"MoveTowardsAngle(350, 10, 5)", Mathf::MoveTowardsAngle(350, 10, 5), 355},
      {"MoveTowardsAngle(350, 10, 50)", Mathf::MoveTowardsAngle(350, 10, 50), 10},
  };
  // Angle results are not wrapped back: LerpAngle adds half of the 20 degree difference to 350 and
  // returns 360. MoveTowardsAngle returns the target as given once it is within reach, hence 10
  // and not 370.
  for (auto c : cases) EXPECT_NEAR(c.got, c.want, 1e-4f) << c.what;
}

// SmoothStep at 0.25 eases t to 3 * 0.0625 - 2 * 0.015625 = 0.15625, which is 1.5625 on a range of
// 10. A negative delta in MoveTowards steps away from the target, so 0 heading for 10 goes to -1.
TEST(MathfTest, ClampingAndSteps) {
  struct Case {
    const char* what;
    float got, want;
  } cases[] = {
      {"Lerp t>1", Mathf::Lerp(0, 10, 1.5f), 10},
      {"Lerp t<0", Mathf::Lerp(0, 10, -0.5f), 0},
      {"LerpUnclamped t>1", Mathf::LerpUnclamped(0, 10, 1.5f), 15},
      {"InverseLerp beyond", Mathf::InverseLerp(10, 20, 25), 1},
      {"InverseLerp a == b", Mathf::InverseLerp(5, 5, 7), 0},
      {"Sign(0)", Mathf::Sign(0), 1},
      {"Sign(-3)", Mathf::Sign(-3), -1},
      {"MoveTowards step", Mathf::MoveTowards(0, 10, 3), 3},
      {"MoveTowards no overshoot", Mathf::MoveTowards(9, 10, 3), 10},
      {"MoveTowards negative delta", Mathf::MoveTowards(0, 10, -1), -1},
      {"SmoothStep mid", Mathf::SmoothStep(0, 10, 0.25f), 1.5625f},
      {"SmoothStep clamps", Mathf::SmoothStep(0, 10, 2), 10},
  };
  for (auto c : cases) EXPECT_FLOAT_EQ(c.got, c.want) << c.what;
  // The tolerance is relative, about 1e-6 for values near 1.
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
  struct Case {
    float from, to, maxSpeed;
  } cases[] = {{0, 10, Mathf::Infinity}, {10, -5, Mathf::Infinity}, {0, 10, 2}};
  const float dt = 1.0f / 60.0f;
  for (auto c : cases) {
    float value = c.from, velocity = 0;
    // At 2 units per second the capped case needs at least 5 seconds, or 300 frames, to cover 10
    // units, so it gets 600. The uncapped cases get 3 seconds, ten times the smooth time.
    int frames = c.maxSpeed == Mathf::Infinity ? 180 : 600;
    for (int i = 0; i < frames; ++i) {
      float next = Mathf::SmoothDamp(value, c.to, velocity, 0.3f, dt, c.maxSpeed);
      // With an infinite maxSpeed this bound is infinite too, so it constrains just the capped
      // case.
      ASSERT_LE(std::fabs(next - value), c.maxSpeed * dt + 1e-4f) << "frame " << i;
      // Progress is measured as a fraction of the way, so one bound serves rising and falling
      // moves: from 10 to -5 both differences are negative.
      ASSERT_LE((next - c.from) / (c.to - c.from), 1.0f) << "overshoot at frame " << i;
      value = next;
    }
    EXPECT_NEAR(value, c.to, 1e-3f) << c.from << " -> " << c.to;
    EXPECT_NEAR(velocity, 0, 1e-2f);
  }
  float v = 0;
  // With current at the target, both sides of SmoothDamp's passing check are false and therefore
  // equal, so it returns the target and sets the velocity to exactly 0.
  EXPECT_EQ(Mathf::SmoothDamp(3, 3, v, 0.3f, 0), 3);  // zero frame time: no NaN
  EXPECT_EQ(v, 0);
}

// Here b - a is (2, 4, -4), so t = 2 gives (5, 10, -5) and t = -1 gives (-1, -2, 7) when
// unclamped.
TEST(VectorTest, LerpClampsUnclampedExtrapolates) {
  Vector3 a{1, 2, 3}, b{3, 6, -1};
  EXPECT_TRUE(Near(Vector3::Lerp(a, b, 2), b));
  EXPECT_TRUE(Near(Vector3::Lerp(a, b, -1), a));
  EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, 2), {5, 10, -5}));
  EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, -1), {-1, -2, 7}));
  EXPECT_TRUE(Near(Vector2::Lerp({0, 0}, {2, 4}, 3), Vector2(2, 4)));
  EXPECT_TRUE(Near(Vector2::LerpUnclamped({0, 0}, {2, 4}, 3), Vector2(6, 12)));
  EXPECT_EQ(Vector4::Lerp(Vector4::zero(), Vector4::one(), 5), Vector4::one());
}

// The target is 5 away, so a step of 2 covers two fifths of the way, (1.2, 1.6, 0). Negative steps
// back away along the same line without a limit.
TEST(VectorTest, MoveTowardsNeverOvershoots) {
  Vector3 target{3, 4, 0};
  EXPECT_EQ(Vector3::MoveTowards({}, target, 10), target);  // exact, not just near
  EXPECT_EQ(Vector3::MoveTowards({}, target, 5), target);
  EXPECT_TRUE(Near(Vector3::MoveTowards({}, target, 2), {1.2f, 1.6f, 0}));
  EXPECT_TRUE(Near(Vector3::MoveTowards({}, target, -1), {-0.6f, -0.8f, 0}));
  EXPECT_TRUE(Near(Vector3::MoveTowards({}, target, -10), {-6, -8, 0}));
  EXPECT_EQ(Vector2::MoveTowards({1, 1}, {1, 1.5f}, 1), Vector2(1, 1.5f));
}

TEST(VectorTest, AnglesConversionsAndHelpers) {
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90);
  EXPECT_NEAR(Vector3::Angle(Vector3::right(), {1, 1, 0}), 45, 1e-4f);
  // A zero vector has no direction; the angle is defined as 0 here rather than NaN.
  EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0);
  // Turning right onto forward is a negative turn about up (left-handed, Y up).
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90);
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  // The axis has length 5, so this also checks that its length cancels out of the projection.
  EXPECT_TRUE(Near(Vector3::Project({2, 3, 4}, {0, 5, 0}), {0, 3, 0}));
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane({2, 3, 4}, {0, 5, 0}), {2, 0, 4}));
  EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
  // The length is 50, so the vector is scaled by 5 / 50.
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({30, 40, 0}, 5), {3, 4, 0}));
  // Too short to give a dependable direction, so normalising yields zero.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
  EXPECT_EQ(Vector2::Perpendicular({1, 2}), Vector2(-2, 1));

  Vector3 fromV2 = Vector2{1, 2};
  Vector2 fromV3 = Vector3{1, 2, 3};
  EXPECT_EQ(fromV2, Vector3(1, 2, 0));
  EXPECT_EQ(fromV3, Vector2(1, 2));
  EXPECT_THROW(Vector3()[3], std::out_of_range);
}

// In the case {90, 0, 90}, Z turns right to up and X then turns up to forward. Applying X first
// would leave right where it is and end at up.
TEST(QuaternionTest, EulerRotationDirectionAndOrder) {
  // Z is applied first, then X, then Y: each case tells a wrong order apart.
  struct Case {
    Vector3 euler, in, out;
  } cases[] = {
      {{0, 0, 90}, Vector3::right(), Vector3::up()},
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},
      {{90, 0, 90}, Vector3::right(), Vector3::forward()},
      {{0, 90, 90}, Vector3::right(), Vector3::up()},
      {{0, 90, 90}, Vector3::forward(), Vector3::right()},
      {{90, 90, 0}, Vector3::forward(), Vector3::down()},
  };
  for (auto c : cases)
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out))
        << c.euler.x << "," << c.euler.y << "," << c.euler.z;

  // The rightmost factor acts first, so this reads as Z by 60, X by 30, then Y by -45.
  Quaternion composed = Quaternion::AngleAxis(-45, Vector3::up()) *
                        Quaternion::AngleAxis(30, Vector3::right()) *
                        Quaternion::AngleAxis(60, Vector3::forward());
  EXPECT_TRUE(SameRotation(Quaternion::Euler(30, -45, 60), composed));

  Quaternion a = Quaternion::Euler(10, 20, 30), b = Quaternion::Euler(-40, 5, 70);
  Vector3 v{1, -2, 0.5f};
  EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
  EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v));
  EXPECT_TRUE(Near(Quaternion::identity() * v, v, 0));
  // The axis is not of unit length, and the angle must not depend on that.
  EXPECT_TRUE(Near(Quaternion::AngleAxis(90, {0, 0, 5}) * Vector3::right(), Vector3::up()));
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
  struct Case {
    Vector3 in, out;  // out: expected eulerAngles(), in [0, 360)
  } cases[] = {
      {{10, 20, 30}, {10, 20, 30}},     {{-30, 45, -60}, {330, 45, 300}},
      {{80, 190, 350}, {80, 190, 350}}, {{-80, -170, 5}, {280, 190, 5}},
      {{0, 405, 0}, {0, 45, 0}},        {{0, 0, 90}, {0, 0, 90}},
      {{0, -1e-5f, 0}, {0, 0, 0}},    // must not come back as 360
      {{120, 0, 0}, {60, 180, 180}},  // x beyond 90 folds over
      {{90, 30, 20}, {90, 10, 0}},    // gimbal lock: y carries y - z
      {{-90, 30, 20}, {270, 50, 0}},  // and y + z looking straight up
  };
  for (auto c : cases) {
    Quaternion q = Quaternion::Euler(c.in);
    Vector3 e = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      // Adding 360 to -1e-5 rounds to 360 itself in float, so the strict bound catches a wrap done
      // by addition alone.
      EXPECT_LT(e[i], 360.0f);
      // Compared through the shortest difference, so 359.99 against an expected 0 counts as 0.01
      // off.
      EXPECT_NEAR(Mathf::DeltaAngle(e[i], c.out[i]), 0, 0.05f)
          << "axis " << i << " of " << c.in.x << "," << c.in.y << "," << c.in.z;
    }
    // The angles may differ from the input, as 120 returning as (60, 180, 180) does, but they must
    // rebuild the same rotation.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q));
  }
}

TEST(QuaternionTest, LookRotation) {
  struct Case {
    Vector3 forward, up;
  } cases[] = {
      {Vector3::forward(), Vector3::up()},
      {Vector3::right(), Vector3::up()},
      {{1, 1, 1}, Vector3::up()},
      {Vector3::back(), Vector3::up()},
      {{0, -2, 3}, {0, 1, 1}},
      {Vector3::forward(), Vector3::right()},
  };
  for (auto c : cases) {
    Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.normalized()));
    // The cross product is normalised because up need not be perpendicular to forward, as with {1,
    // 1, 1}.
    EXPECT_TRUE(Near(q * Vector3::right(), Vector3::Cross(c.up, c.forward).normalized()));
    // up is a hint: the resulting up axis must lie on its side, not equal it.
    EXPECT_GT(Vector3::Dot(q * Vector3::up(), c.up), 0);
  }
  EXPECT_TRUE(
      SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
  EXPECT_TRUE(
      SameRotation(Quaternion::LookRotation(Vector3::back()), Quaternion::Euler(0, 180, 0)));
  // Degenerate input: up parallel to forward still faces forward; zero gives identity.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
}

TEST(QuaternionTest, FromToSlerpRotateTowards) {
  struct Case {
    Vector3 from, to;
  } cases[] = {{Vector3::right(), Vector3::up()},
               {Vector3::forward(), Vector3::back()},
               {Vector3::right(), {-2, 0, 0}},
               {Vector3::up(), {0, -3, 0}},
               {{1, 2, 3}, {1, 2, 3}},
               {{1, 2, 3}, {-2, 0.5f, 1}}};
  // Opposite vectors leave the turning axis open, so the check is on where from lands, not on
  // which rotation was chosen. Both sides are normalised because the lengths differ in some cases.
  for (auto c : cases)
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(c.from, c.to) * c.from.normalized(), c.to.normalized()));

  Quaternion id = Quaternion::identity(), quarter = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(id, quarter), 90, 1e-3f);
  // Negating all four components leaves the rotation unchanged, so the angle is exactly 0.
  EXPECT_EQ(Quaternion::Angle(quarter, {-quarter.x, -quarter.y, -quarter.z, -quarter.w}), 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(id, quarter, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(id, quarter, 2), quarter));
  EXPECT_TRUE(
      SameRotation(Quaternion::SlerpUnclamped(id, quarter, 2), Quaternion::Euler(0, 180, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(id, quarter, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(id, quarter, -1), id));
  // Shorter arc even when the quaternions have opposite signs.
  Quaternion negated{-quarter.x, -quarter.y, -quarter.z, -quarter.w};
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(id, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_NEAR(Quaternion::Angle(id, Quaternion::RotateTowards(id, quarter, 30)), 30, 1e-2f);
  // 200 is more than the 90 degrees remaining, so the target comes back exactly.
  EXPECT_EQ(Quaternion::RotateTowards(id, quarter, 200), quarter);
}

// The minimum edges belong to the rect and the maximum edges do not: (0, 0) is inside, (10, 1) and
// (1, 5) are outside.
TEST(RectTest, ContainsAndOverlapsEdges) {
  Rect r{0, 0, 10, 5};
  struct Case {
    Vector2 p;
    bool inside;
  } cases[] = {{{0, 0}, true},  {{9.99f, 4.99f}, true}, {{10, 1}, false},
               {{1, 5}, false}, {{-0.01f, 1}, false},   {{5, -0.01f}, false}};
  for (auto c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
  // A negative width makes x run from 10 back to 0; the point at x = 5 counts as inside when the
  // second argument is true.
  Rect flipped{10, 0, -10, 5};
  EXPECT_FALSE(flipped.Contains({5, 1}));
  EXPECT_TRUE(flipped.Contains({5, 1}, true));
  EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));  // touching edge
  EXPECT_TRUE(r.Overlaps({9, 4, 5, 5}));
  // This rect spans x from 9 to 12 and so shares 9 to 10 with r.
  EXPECT_TRUE(r.Overlaps(Rect{12, 0, -3, 5}, true));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
  EXPECT_EQ(r.center(), Vector2(5, 2.5f));
  EXPECT_EQ(r.max(), Vector2(10, 5));
}

TEST(MatrixTest, TrsInverseAndProjection) {
  Vector3 pos{1, 2, 3}, scale{2, 3, 4};
  Quaternion rot = Quaternion::Euler(10, 20, 30);
  Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
  Vector3 p{0.5f, -1, 2};
  // TRS scales first, then rotates, then translates; MultiplyVector below leaves the translation
  // out.
  Vector3 expected = rot * Vector3::Scale(scale, p) + pos;
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected));
  EXPECT_TRUE(Near(m.MultiplyPoint(p), expected));
  EXPECT_TRUE(Near(m.MultiplyVector(p), rot * Vector3::Scale(scale, p)));
  Matrix4x4 composed = Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale);
  Matrix4x4 proj = Matrix4x4::Perspective(60, 1.5f, 0.5f, 20);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(composed[i], m[i], 1e-5f) << i;
  // The projection's last row differs from an affine matrix's, so an inverse that assumed an
  // affine input would fail on proj.
  for (const Matrix4x4& a : {m, proj}) {
    Matrix4x4 ident = a * a.inverse();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(ident[i], Matrix4x4::identity()[i], 1e-5f) << i;
  }
  EXPECT_TRUE(Near(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p));
  // The scales multiply to 2 * 3 * 4 = 24; rotation and translation contribute a factor of 1.
  EXPECT_NEAR(m.determinant(), 24, 1e-3f);
  // A zero scale has no inverse, and the zero matrix stands for that.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
  EXPECT_EQ(m.transpose()(0, 3), m(3, 0));
  EXPECT_EQ(m(0, 3), pos.x);  // translation sits in the last column

  // Camera looks along +z; near maps to z = -1, far to +1.
  float top = std::tan(30 * Mathf::Deg2Rad) * 5;
  // At distance 5 a 60 degree view is tan(30) * 5 high above its centre and 1.5 times that wide,
  // so this point lands on the corner (1, 1). The expected z comes from the projection itself, so
  // depth is left to the next two checks.
  EXPECT_TRUE(
      Near(proj.MultiplyPoint({1.5f * top, top, 5}), {1, 1, proj.MultiplyPoint({0, 0, 5}).z}));
  EXPECT_TRUE(Near(proj.MultiplyPoint({0, 0, 0.5f}), {0, 0, -1}));
  EXPECT_TRUE(Near(proj.MultiplyPoint({0, 0, 20}), {0, 0, 1}));
  Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 100);
  EXPECT_TRUE(Near(ortho.MultiplyPoint({-4, -3, 0.1f}), {-1, -1, -1}));
  EXPECT_TRUE(Near(ortho.MultiplyPoint({4, 3, 100}), {1, 1, 1}));
}

TEST(ColorTest, Color32ConversionAndLerp) {
  struct Case {
    float in;
    uint8_t out;
  } cases[] = {{0.5f, 128},     {1.2f, 255},   {-0.1f, 0},
               {1.0f / 255, 1}, {0.998f, 254}, {0.00980392192f, 2} /* 2.5: half to even */,
               {1, 255},        {0.2f, 51},    {std::numeric_limits<float>::quiet_NaN(), 0}};
  // 0.998 scales to about 254.49 and rounds down to 254; 1.2 and -0.1 exercise the clamping.
  for (auto c : cases) {
    Color32 c32 = Color{c.in, 0, 0, 1};
    EXPECT_EQ(c32.r, c.out) << c.in;
  }
  Color back = Color32{255, 51, 0, 128};
  EXPECT_FLOAT_EQ(back.r, 1);
  EXPECT_FLOAT_EQ(back.g, 0.2f);
  EXPECT_EQ(Color32(back), Color32(255, 51, 0, 128));  // round trip is lossless
  Color32 black{0, 0, 0, 0}, white{255, 255, 255, 255};
  // 127.5 is truncated to 127 here, whereas converting a Color channel of 0.5 gives 128.
  EXPECT_EQ(Color32::Lerp(black, white, 0.5f), Color32(127, 127, 127, 127));
  EXPECT_EQ(Color32::Lerp(black, white, 2), white);

  EXPECT_EQ(Color(), Color::clear());
  EXPECT_EQ(Color(1, 0, 0), Color::red());
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3), Color::white());
  // Alpha extrapolates like the other channels, from 0 to 2, and is not clamped.
  EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color::gray(), 2), Color(1, 1, 1, 2));
  // The alphas are 0.5 and 1 * 1, so the sum carries 1.5.
  EXPECT_EQ(Color::red() * 0.5f + Color::blue() * Color::gray(), Color(0.5f, 0, 0.5f, 1.5f));
}

}  // namespace
}  // namespace gb
