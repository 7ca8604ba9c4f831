/*
 * Checks the shape tests against contacts and distances worked out by hand. Two helpers build
 * upright and turned boxes from full sizes, and the cases then cover box pairs, exact touching and
 * margins, circles beside faces and corners, and boxes that are mirrored or have no thickness.
 * Results are compared within small tolerances, as the geometry runs in single precision.
 */
#include "engine/physics2d/shape2d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gb {
namespace {

Shape2D AxisBox(Vector2 c, float w, float h) {
  return Shape2D::Box(c, {w / 2, 0}, {0, h / 2});
}

Shape2D TurnedBox(Vector2 c, float w, float h, float degrees) {
  float r = degrees * Mathf::Deg2Rad;
  Vector2 ax{std::cos(r), std::sin(r)};
  // Either perpendicular direction would do, since the box factory flips its second axis when the
  // corners would run clockwise.
  return Shape2D::Box(c, ax * (w / 2), Vector2::Perpendicular(ax) * (h / 2));
}

TEST(Physics2DShape, BoxesAgreeWithTheSeparatingAxisTest) {
  struct Case {
    const char* name;
    Shape2D a, b;
    bool overlap;
    float depth;
    Vector2 normal;
  };
  // The depth is the overlap along the shallowest axis. The diamond in the last case has a half
  // diagonal of sqrt(0.5), about 0.707, so its tip is at 1.6 - 0.707 = 0.893 and lies 0.107 behind
  // the face at x = 1.
  const Case cases[] = {
      {"apart", AxisBox({0, 0}, 2, 2), AxisBox({3, 0}, 2, 2), false, 0, {}},
      {"overlapping along x",
       AxisBox({0, 0}, 2, 2),
       AxisBox({1.5f, 0.2f}, 2, 2),
       true,
       0.5f,
       {1, 0}},
      {"overlapping along -y",
       AxisBox({0, 0}, 2, 2),
       AxisBox({0.1f, -1.8f}, 2, 2),
       true,
       0.2f,
       {0, -1}},
      // Their bounds overlap, but a turned face separates them.
      {"diamond beside a corner",
       AxisBox({0, 0}, 2, 2),
       TurnedBox({1.5f, 1.5f}, 1, 1, 45),
       false,
       0,
       {}},
      {"diamond into a face",
       AxisBox({0, 0}, 2, 2),
       TurnedBox({1.6f, 0}, 1, 1, 45),
       true,
       1 + std::sqrt(0.5f) - 1.6f,
       {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shape2D::Manifold m = Shape2D::Collide(c.a, c.b);
    EXPECT_EQ(m.touching, c.overlap);
    // Depth and normal are only placeholders in the cases that do not touch.
    if (!c.overlap) continue;
    EXPECT_NEAR(m.depth, c.depth, 1e-5f);
    EXPECT_NEAR(m.normal.x, c.normal.x, 1e-5f);
    EXPECT_NEAR(m.normal.y, c.normal.y, 1e-5f);
    EXPECT_GE(m.pointCount, 1);
    // Swapped, the normal turns round.
    Shape2D::Manifold r = Shape2D::Collide(c.b, c.a);
    EXPECT_TRUE(r.touching);
    EXPECT_NEAR(r.normal.x, -c.normal.x, 1e-5f);
    EXPECT_NEAR(r.normal.y, -c.normal.y, 1e-5f);
  }
}

TEST(Physics2DShape, TouchingCountsOnlyWhenAsked) {
  // Both boxes have an edge at x = 1, so their separation is 0 and only the inclusive form counts
  // it.
  Shape2D a = AxisBox({0, 0}, 2, 2), b = AxisBox({2, 0}, 2, 2);
  EXPECT_FALSE(Shape2D::Collide(a, b).touching);
  EXPECT_TRUE(Shape2D::Overlaps(a, b));
  // Gaps of 0.004 and 0.006 lie on either side of the 0.005 margin, far enough from it for
  // rounding not to matter.
  EXPECT_TRUE(Shape2D::Collide(a, AxisBox({2.004f, 0}, 2, 2), 0.005f, true).touching);
  EXPECT_FALSE(Shape2D::Collide(a, AxisBox({2.006f, 0}, 2, 2), 0.005f, true).touching);
  Shape2D c1 = Shape2D::Circle({0, 0}, 1), c2 = Shape2D::Circle({2, 0}, 1);
  EXPECT_FALSE(Shape2D::Collide(c1, c2).touching);
  EXPECT_TRUE(Shape2D::Overlaps(c1, c2));
  EXPECT_TRUE(Shape2D::Overlaps(a, Shape2D::Circle({2, 0}, 1)));
  EXPECT_FALSE(Shape2D::Collide(a, Shape2D::Circle({2, 0}, 1)).touching);
}

TEST(Physics2DShape, CirclesAgainstBoxes) {
  Shape2D box = AxisBox({0, 0}, 2, 2);
  // Beside a face.
  Shape2D::Manifold m = Shape2D::Collide(box, Shape2D::Circle({1.4f, 0.3f}, 0.5f));
  ASSERT_TRUE(m.touching);
  EXPECT_NEAR(m.depth, 0.1f, 1e-5f);
  EXPECT_NEAR(m.normal.x, 1, 1e-6f);
  EXPECT_NEAR(m.points[0].x, 1, 1e-6f);
  EXPECT_NEAR(m.points[0].y, 0.3f, 1e-6f);
  // Off a corner: the normal points from the corner to the centre.
  m = Shape2D::Collide(box, Shape2D::Circle({1.3f, 1.4f}, 0.6f));
  ASSERT_TRUE(m.touching);
  // The centre is (0.3, 0.4) from the corner at (1, 1), a distance of 0.5, which gives the normal
  // (0.6, 0.8) and the depth 0.6 - 0.5 = 0.1.
  EXPECT_NEAR(m.normal.x, 0.6f, 1e-5f);
  EXPECT_NEAR(m.normal.y, 0.8f, 1e-5f);
  EXPECT_NEAR(m.depth, 0.1f, 1e-5f);
  EXPECT_FALSE(Shape2D::Collide(box, Shape2D::Circle({1.4f, 1.4f}, 0.5f)).touching);
  // Centre inside: out through the nearest face.
  m = Shape2D::Collide(Shape2D::Circle({0.1f, 0.8f}, 0.5f), box);
  ASSERT_TRUE(m.touching);
  EXPECT_NEAR(m.normal.y, -1, 1e-6f);  // from the circle to the box
  // The top face is 0.2 from the centre, so getting out takes 0.2 plus the radius 0.5.
  EXPECT_NEAR(m.depth, 0.7f, 1e-5f);
}

TEST(Physics2DShape, MirroredAndFlatBoxesStayUsable) {
  // These axes run clockwise. Without the flip in the factory the normals would point inwards and
  // the inner point would be rejected.
  Shape2D mirrored = Shape2D::Box({0, 0}, {-1, 0}, {0, 1});
  EXPECT_TRUE(mirrored.Contains({0.9f, 0.9f}));
  EXPECT_FALSE(mirrored.Contains({1.1f, 0}));
  Shape2D flat = Shape2D::Box({0, 0}, {1, 0}, {0, 0});
  EXPECT_TRUE(flat.Contains({0.5f, 0}));
  EXPECT_FALSE(flat.Contains({0.5f, 0.01f}));
  EXPECT_TRUE(Shape2D::Overlaps(flat, AxisBox({0, 0}, 0.2f, 0.2f)));
  Shape2D point = Shape2D::Box({3, 3}, {0, 0}, {0, 0});
  EXPECT_TRUE(point.Contains({3, 3}));
  EXPECT_TRUE(Shape2D::Overlaps(point, AxisBox({3, 3}, 1, 1)));
  // The ray enters and leaves the flat box at the same distance, 2, which has to count as a hit.
  Shape2D::RayHit h = flat.Raycast({0, -2}, {0, 1}, 5);
  EXPECT_TRUE(h.hit);
  EXPECT_NEAR(h.distance, 2, 1e-6f);
}

}  // namespace
}  // namespace gb
