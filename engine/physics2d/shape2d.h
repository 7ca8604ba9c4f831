#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace gb {

// A collider's shape in world space: a circle or a convex quadrilateral (a box under any
// rotation and scale), with the exact geometry tests the 2D physics is built on.
struct Shape2D {
  enum class Kind { Circle, Polygon };
  static constexpr int kMaxVertices = 4;

  Kind kind = Kind::Circle;
  Vector2 center;    // circle centre, polygon centroid
  float radius = 0;  // circles
  int count = 0;     // polygons: vertices counter-clockwise, normals[i] faces edge i -> i+1
  Vector2 vertices[kMaxVertices];
  Vector2 normals[kMaxVertices];

  static Shape2D Circle(Vector2 center, float radius);
  // Centre and the two half-extent vectors (local x and y axes, scaled and turned).
  static Shape2D Box(Vector2 center, Vector2 halfX, Vector2 halfY);

  Rect Bounds() const;
  // Inside or on the edge.
  bool Contains(Vector2 p) const;

  // How two shapes touch. The normal points from the first shape to the second; `depth` is how
  // far they must move apart along it (negative: already that far apart); points lie in the
  // overlap. Shapes count as touching when their separation is below `margin` (or equal to it,
  // when `inclusive`): margin 0 and not inclusive asks for a real overlap.
  struct Manifold {
    bool touching = false;
    Vector2 normal;
    float depth = 0;
    int pointCount = 0;
    Vector2 points[2];
    float separations[2] = {0, 0};
  };
  static Manifold Collide(const Shape2D& a, const Shape2D& b, float margin = 0,
                          bool inclusive = false);
  // Overlapping or touching.
  static bool Overlaps(const Shape2D& a, const Shape2D& b) {
    return Collide(a, b, 0, true).touching;
  }

  // A ray from `origin` along the unit `direction` up to `maxDistance`. `startedInside` tells
  // that the origin lies in the shape (then distance is 0).
  struct RayHit {
    bool hit = false;
    bool startedInside = false;
    float distance = 0;
    Vector2 point;
    Vector2 normal;
  };
  RayHit Raycast(Vector2 origin, Vector2 direction, float maxDistance) const;
};

}  // namespace gb
