/*
 * Steps bodies through a small test app and compares their pose and velocity with values worked
 * out in the tests themselves. The fixture makes one frame equal one physics step, so running n
 * frames can be matched by a loop of n updates in the same float arithmetic. Bodies are made once
 * the app has started, their fields are set, then frames are run and the results read back. The
 * last test builds its own app twice and compares two whole runs of a colliding pile.
 */
#include "engine/physics2d/rigidbody2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

// Seconds per step. It has to equal the engine's fixed step, or a frame would no longer hold
// exactly one step and the hand-run loops would drift from the engine.
constexpr float kStep = 0.02f;

struct Rigidbody2DSteps : ::testing::Test {
  // Declared before the app that takes its address, so the registry is constructed first and
  // destroyed last.
  SceneRegistry scenes;
  testing::TestApp app{&scenes};
  void SetUp() override {
    scenes.Register("Empty", 0, [] {});
    app.dt = kStep;  // one physics step per frame
    app.Start();
  }
  // The position is set before the component is added and the other settings stay at the body's
  // defaults, so a test states just what it changes.
  static Rigidbody2D* Body(const std::string& name, Vector2 at) {
    SceneObject* o = SceneObject::Create(name);
    o->transform().SetPosition(Vector3(at.x, at.y, 0));
    return o->AddComponent<Rigidbody2D>();
  }
};

TEST_F(Rigidbody2DSteps, ADynamicBodyFallsByTheSemiImplicitEulerSteps) {
  Rigidbody2D* rb = Body("Stone", {3, 10});
  rb->velocity = {0, 1};
  const int n = 25;
  app.Frames(n);
  // v += g * dt, then y += v * dt, in single precision like the engine.
  float vy = 1, y = 10;
  // The order matters: the first step gives vy = 1 - 0.1962 = 0.8038, then y = 10 + 0.02 * 0.8038
  // = 10.016076. Moving before the velocity update would give 10.02.
  for (int i = 0; i < n; ++i) {
    vy = vy + kStep * -9.81f;
    y = y + kStep * vy;
  }
  EXPECT_FLOAT_EQ(rb->velocity.y, vy);
  EXPECT_FLOAT_EQ(rb->transform().position().y, y);
  EXPECT_FLOAT_EQ(rb->position().y, y);
  EXPECT_EQ(rb->transform().position().x, 3.0f);
  EXPECT_EQ(rb->velocity.x, 0.0f);
}

TEST_F(Rigidbody2DSteps, BodySettingsAfterTenSteps) {
  struct Case {
    const char* name;
    RigidbodyType2D type;
    bool simulated;
    float gravityScale;
    float drag;
    Vector2 velocity;
  };
  using T = RigidbodyType2D;
  const Case cases[] = {
      {"dynamic", T::Dynamic, true, 1, 0, {0, 0}},
      {"double gravity", T::Dynamic, true, 2, 0, {1, 0}},
      {"no gravity keeps its velocity", T::Dynamic, true, 0, 0, {1, -2}},
      {"linear drag", T::Dynamic, true, 1, 3, {4, 0}},
      {"not simulated stays put", T::Dynamic, false, 1, 0, {1, 1}},
      {"kinematic moves by its velocity and does not fall", T::Kinematic, true, 1, 0, {1, 2}},
      {"static never moves", T::Static, true, 1, 0, {1, 2}},
  };
  const int n = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody2D* rb = Body(c.name, {0, 0});
    rb->bodyType = c.type;
    rb->simulated = c.simulated;
    rb->gravityScale = c.gravityScale;
    rb->drag = c.drag;
    rb->velocity = c.velocity;
    app.Frames(n);
    Vector2 v = c.velocity, p{0, 0};
    // When the body must not move the loop is skipped, so the expected velocity is the one that
    // was set: a static or unsimulated body keeps the value without acting on it.
    bool moves = c.simulated && c.type != T::Static;
    for (int i = 0; moves && i < n; ++i) {
      if (c.type == T::Dynamic) {
        v = v + kStep * (Vector2(0, -9.81f) * c.gravityScale + Vector2::zero());
        // Damping comes after gravity and before the move. In the drag case the factor is 1 /
        // 1.06, so x velocity goes from 4 to about 3.774 in the first step; with drag 0 the factor
        // is 1.
        v = v * (1.0f / (1.0f + kStep * c.drag));
      }
      p = p + kStep * v;
    }
    EXPECT_FLOAT_EQ(rb->velocity.x, v.x);
    EXPECT_FLOAT_EQ(rb->velocity.y, v.y);
    EXPECT_FLOAT_EQ(rb->position().x, p.x);
    EXPECT_FLOAT_EQ(rb->position().y, p.y);
    // The cases share one app, so each removes its object before the next one starts.
    Destroy(rb->gameObject());
  }
}

TEST_F(Rigidbody2DSteps, AngularVelocityTurnsTheBodyUnlessRotationIsFrozen) {
  Rigidbody2D* spinner = Body("Spinner", {0, 0});
  spinner->gravityScale = 0;
  spinner->angularDrag = 0;
  // 90 degrees per second is 1.8 degrees per step, so ten steps make 18.
  spinner->angularVelocity = 90;
  Rigidbody2D* frozen = Body("Frozen", {5, 0});
  frozen->gravityScale = 0;
  frozen->angularVelocity = 90;
  frozen->SetFreezeRotation(true);
  EXPECT_TRUE(frozen->freezeRotation());
  EXPECT_EQ(frozen->constraints, RigidbodyConstraints2D::FreezeRotation);
  app.Frames(10);
  EXPECT_NEAR(spinner->rotation(), 18, 1e-3f);
  EXPECT_NEAR(spinner->transform().eulerAngles().z, 18, 1e-3f);
  EXPECT_EQ(frozen->rotation(), 0);
  // Freezing clears the angular velocity as well as holding the angle, so no spin is stored up for
  // a later unfreeze.
  EXPECT_EQ(frozen->angularVelocity, 0);
  // Angular drag slows it as v /= 1 + dt * drag.
  spinner->angularDrag = 5;
  app.Frames(1);
  EXPECT_FLOAT_EQ(spinner->angularVelocity, 90 * (1.0f / (1.0f + kStep * 5)));
}

TEST_F(Rigidbody2DSteps, FrozenAxesDoNotMove) {
  Rigidbody2D* rb = Body("Rail", {0, 0});
  // Gravity stays on, so the zero y velocity below shows that a frozen axis does not gather speed.
  // Along x, five steps of 2 * 0.02 make 0.2.
  rb->constraints = RigidbodyConstraints2D::FreezePositionY;
  rb->velocity = {2, 0};
  app.Frames(5);
  EXPECT_EQ(rb->position().y, 0);
  EXPECT_EQ(rb->velocity.y, 0);
  EXPECT_NEAR(rb->position().x, 0.2f, 1e-6f);
}

TEST_F(Rigidbody2DSteps, ForcesAndImpulses) {
  Physics2D::gravity = Vector2::zero();
  Rigidbody2D* rb = Body("Puck", {0, 0});
  // A mass other than 1 makes the division visible: force 4 gives 4 / 2 * 0.02 = 0.04, impulse 6
  // gives 3.
  rb->mass = 2;
  rb->AddForce({4, 0});
  EXPECT_EQ(rb->velocity, Vector2::zero());  // a force acts over the next step
  app.Frames(1);
  EXPECT_FLOAT_EQ(rb->velocity.x, kStep * 4 / 2);
  app.Frames(1);
  EXPECT_FLOAT_EQ(rb->velocity.x, kStep * 4 / 2);  // and only that one
  rb->AddForce({0, 6}, ForceMode2D::Impulse);
  EXPECT_FLOAT_EQ(rb->velocity.y, 3);  // an impulse changes the velocity at once
  rb->SetIsKinematic(true);
  EXPECT_TRUE(rb->isKinematic());
  rb->AddForce({0, 6}, ForceMode2D::Impulse);
  EXPECT_FLOAT_EQ(rb->velocity.y, 3);  // kinematic bodies ignore forces
}

TEST_F(Rigidbody2DSteps, MovePositionAndMoveRotationTakeEffectAtTheNextStep) {
  Rigidbody2D* rb = Body("Arm", {0, 0});
  rb->bodyType = RigidbodyType2D::Kinematic;
  rb->MovePosition({1, 2});
  rb->MoveRotation(45);
  EXPECT_EQ(rb->position(), Vector2(0, 0));
  app.Frames(1);
  EXPECT_EQ(rb->position(), Vector2(1, 2));
  EXPECT_NEAR(rb->rotation(), 45, 1e-4f);
  // Reaching (1, 2) in one step implies a velocity of (50, 100), but that is not left in the
  // public field, so the body does not coast on afterwards.
  EXPECT_EQ(rb->velocity, Vector2::zero());
  rb->SetRotation(-120);
  EXPECT_NEAR(rb->rotation(), -120, 1e-4f);
  rb->SetPosition({-1, 4});
  EXPECT_EQ(rb->transform().position(), Vector3(-1, 4, 0));
}

TEST_F(Rigidbody2DSteps, AKinematicBodyMovedIntoADynamicOnePushesIt) {
  Physics2D::gravity = Vector2::zero();
  Rigidbody2D* paddle = Body("Paddle", {0, 0});
  paddle->bodyType = RigidbodyType2D::Kinematic;
  paddle->gameObject()->AddComponent<BoxCollider2D>();
  Rigidbody2D* ball = Body("Ball", {1.2f, 0});
  ball->gameObject()->AddComponent<CircleCollider2D>()->radius = 0.2f;
  paddle->MovePosition({0.5f, 0});
  app.Frames(1);
  // The ball has the speed but has not moved with it yet: one step at 25 would carry it another
  // 0.5.
  EXPECT_NEAR(ball->position().x, 1.2f, 1e-5f);  // the paddle's edge at 1.0 met the ball's edge
  EXPECT_NEAR(ball->velocity.x, 25, 1e-3f);      // it took the paddle's speed (0.5 per step)
  EXPECT_EQ(paddle->position(), Vector2(0.5f, 0));
}

TEST_F(Rigidbody2DSteps, ASleepingBodyStaysUntilWoken) {
  Rigidbody2D* rb = Body("Sticker", {0, 0});
  rb->velocity = {1, 1};
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
  EXPECT_EQ(rb->velocity, Vector2::zero());
  app.Frames(3);
  EXPECT_EQ(rb->position(), Vector2(0, 0));
  // The velocity is a plain field, so writing it runs no code. The body wakes when the next step
  // sees the value, hence the frame before the check.
  rb->velocity = {1, 0};  // setting a velocity wakes it
  app.Frames(1);
  EXPECT_TRUE(rb->IsAwake());
  EXPECT_NE(rb->position(), Vector2(0, 0));
}

TEST_F(Rigidbody2DSteps, TransformsMovedBetweenStepsArePickedUp) {
  Rigidbody2D* rb = Body("Stone", {0, 0});
  app.Frames(3);
  // Read before the teleport: the fall has to go on from this speed, with only the position
  // replaced.
  float vy = rb->velocity.y;
  rb->transform().SetPosition(Vector3(7, 10, 2));
  app.Frames(1);
  vy = vy + kStep * -9.81f;
  EXPECT_FLOAT_EQ(rb->transform().position().y, 10 + kStep * vy);
  EXPECT_EQ(rb->transform().position().x, 7);
  EXPECT_EQ(rb->transform().position().z, 2);  // z is left alone
}

TEST_F(Rigidbody2DSteps, ABodyOnAMovingParentFollowsIt) {
  SceneObject* holder = SceneObject::Create("Holder");
  SceneObject* piece = SceneObject::Create("Piece", holder);
  piece->transform().localPosition = Vector3(1, 0, 0);
  auto* rb = piece->AddComponent<Rigidbody2D>();
  rb->gravityScale = 0;
  rb->velocity = {0, 5};
  app.Frames(1);
  // After the first step the piece is at (1, 0.1). Moving the holder carries it to (11, 0.1), and
  // the second step adds another 0.1 in y.
  holder->transform().SetPosition(Vector3(10, 0, 0));
  app.Frames(1);
  EXPECT_NEAR(rb->position().x, 11, 1e-5f);
  EXPECT_NEAR(rb->position().y, 0.2f, 1e-5f);
}

// The same scene run twice gives the same numbers.
TEST(Rigidbody2DDeterminism, TwoRunsAgreeExactly) {
  // Each call builds its own registry, app and scene, so the second run starts from the same state
  // as the first.
  auto run = [] {
    SceneRegistry scenes;
    scenes.Register("Pile", 0, [] {
      SceneObject* ground = SceneObject::Create("Ground");
      // A collider without a body. It is 1 high around y = 0, so its top is at 0.5, the limit in
      // the last check.
      ground->AddComponent<BoxCollider2D>()->size = {20, 1};
      for (int i = 0; i < 6; ++i) {
        SceneObject* o = SceneObject::Create("Piece" + std::to_string(i));
        o->transform().SetPosition(Vector3(0.3f * i - 0.7f, 1.5f + 1.1f * i, 0));
        o->transform().SetEulerAngles(Vector3(0, 0, 10.0f * i));
        if (i % 2)
          o->AddComponent<CircleCollider2D>()->radius = 0.4f;
        else
          o->AddComponent<BoxCollider2D>()->size = {0.8f, 0.6f};
        auto* rb = o->AddComponent<Rigidbody2D>();
        rb->angularVelocity = 30.0f * i;
      }
    });
    testing::TestApp app(&scenes);
    app.dt = kStep;
    app.Start();
    app.Frames(150);
    std::vector<float> out;
    for (int i = 0; i < 6; ++i) {
      SceneObject* o = app.engine().Find("Piece" + std::to_string(i));
      Vector3 p = o->transform().position();
      // Three floats per piece, so the y values sit at indices 1, 4, 7 and so on, as the last loop
      // reads them.
      out.insert(out.end(), {p.x, p.y, o->GetComponent<Rigidbody2D>()->rotation()});
    }
    return out;
  };
  std::vector<float> first = run();
  // Vector equality compares the floats exactly, so even a rounding difference between the runs
  // fails.
  EXPECT_EQ(first, run());
  // They came to rest above the ground instead of falling through it.
  for (std::size_t i = 1; i < first.size(); i += 3) EXPECT_GT(first[i], 0.5f);
}

}  // namespace
}  // namespace gb
