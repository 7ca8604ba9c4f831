/*
 * Finds how circles and convex polygons touch, and where rays hit them. The collide entry point
 * picks one of three pair routines by shape kind; each gives up as soon as a gap beyond the margin
 * is found and otherwise fills a manifold whose normal runs from the first shape to the second.
 * The polygon code relies on counter-clockwise corners and outward unit normals, which the box
 * factory sets up even for mirrored or flat boxes. The functions keep no state between calls.
 */
#include "engine/physics2d/shape2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gb {

namespace {

// Positive when b lies counter-clockwise from a: (1, 0) and (0, 1) give 1, swapped they give -1.
float Cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}

// Whether shapes this far apart (negative: overlapping) do not count as touching.
bool Apart(float separation, float margin, bool inclusive) {
  // With margin 0, shapes exactly edge to edge have separation 0: touching when inclusive, apart
  // when not.
  return inclusive ? separation > margin : separation >= margin;
}

// Largest separation of b from one of a's faces (Box2D's "max separation" test).
float MaxSeparation(const Shape2D& a, const Shape2D& b, int& edge) {
  // For each face the inner loop finds the vertex of b deepest behind it, and the outer loop keeps
  // the face where that depth is least. A positive result means the face separates the shapes. For
  // 2x2 boxes at (0, 0) and (1.5, 0.2) the right face gives 0.5 - 1 = -0.5 and the top face -0.8 -
  // 1 = -1.8, so -0.5 wins.
  float best = -std::numeric_limits<float>::infinity();
  edge = 0;
  for (int i = 0; i < a.count; ++i) {
    Vector2 n = a.normals[i];
    float si = std::numeric_limits<float>::infinity();
    for (int j = 0; j < b.count; ++j)
      si = std::min(si, Vector2::Dot(n, b.vertices[j] - a.vertices[i]));
    // Strictly greater, so the lowest face index wins a tie and equal input gives the same edge.
    if (si > best) {
      best = si;
      edge = i;
    }
  }
  return best;
}

// Keeps the part of segment in[0..1] on the negative side of the plane dot(n, p) = offset.
int ClipSegment(Vector2 out[2], const Vector2 in[2], Vector2 n, float offset) {
  int count = 0;
  float d0 = Vector2::Dot(n, in[0]) - offset;
  float d1 = Vector2::Dot(n, in[1]) - offset;
  if (d0 <= 0) out[count++] = in[0];
  if (d1 <= 0) out[count++] = in[1];
  // The signs differ strictly here, so the divisor is not zero and exactly one end was kept,
  // leaving room for the crossing point. With d0 = 1 and d1 = -3 it lies a quarter of the way
  // along.
  if (d0 * d1 < 0 && count < 2) out[count++] = in[0] + (d0 / (d0 - d1)) * (in[1] - in[0]);
  return count;
}

Shape2D::Manifold CircleCircle(const Shape2D& a, const Shape2D& b, float margin, bool inclusive) {
  Shape2D::Manifold m;
  Vector2 d = b.center - a.center;
  float dist = d.magnitude();
  float sep = dist - (a.radius + b.radius);
  if (Apart(sep, margin, inclusive)) return m;
  m.touching = true;
  // Circles with the same centre have no direction between them; up keeps the normal at unit
  // length.
  m.normal = dist > 0 ? d / dist : Vector2::up();
  m.depth = -sep;
  m.pointCount = 1;
  // The middle of the overlap. With radii 1 and centres 1.5 apart the depth is 0.5, and the point
  // lies 1 - 0.25 = 0.75 from a's centre.
  m.points[0] = a.center + m.normal * (a.radius - m.depth * 0.5f);
  m.separations[0] = sep;
  return m;
}

// Normal from the polygon to the circle.
Shape2D::Manifold PolygonCircle(const Shape2D& poly, const Shape2D& circle, float margin,
                                bool inclusive) {
  Shape2D::Manifold m;
  Vector2 c = circle.center;
  float r = circle.radius;
  int face = 0;
  float faceSep = -std::numeric_limits<float>::infinity();
  // Finds the face whose plane the centre is farthest in front of, or least far behind. A result
  // of 0 or less means the centre is inside or on the edge.
  for (int i = 0; i < poly.count; ++i) {
    float s = Vector2::Dot(poly.normals[i], c - poly.vertices[i]);
    if (s > faceSep) {
      faceSep = s;
      face = i;
    }
  }
  // The centre's distance to a face plane never exceeds its distance to the shape.
  if (Apart(faceSep - r, margin, inclusive)) return m;
  float sep;
  if (faceSep <= 0) {
    // Centre inside: out through the nearest face.
    m.normal = poly.normals[face];
    sep = faceSep - r;
    // The centre projected onto the face; faceSep is not positive here, so subtracting it moves
    // outwards.
    m.points[0] = c - m.normal * faceSep;
  } else {
    // Near a corner the face distance is too small, so the nearest point of the outline is
    // searched. For a 2x2 box at the origin and a centre at (1.4, 1.4) the face distance is 0.4
    // but the corner is about 0.566 away.
    Vector2 best;
    float bestDist2 = std::numeric_limits<float>::infinity();
    for (int i = 0; i < poly.count; ++i) {
      Vector2 v1 = poly.vertices[i];
      Vector2 v2 = poly.vertices[(i + 1) % poly.count];
      Vector2 e = v2 - v1;
      float len2 = e.sqrMagnitude();
      // The clamp keeps the point on the edge. A zero-length edge uses its start instead of
      // dividing by zero.
      float t = len2 > 0 ? std::clamp(Vector2::Dot(c - v1, e) / len2, 0.0f, 1.0f) : 0.0f;
      Vector2 q = v1 + e * t;
      float d2 = (c - q).sqrMagnitude();
      if (d2 < bestDist2) {
        bestDist2 = d2;
        best = q;
      }
    }
    float dist = std::sqrt(bestDist2);
    sep = dist - r;
    if (Apart(sep, margin, inclusive)) return m;
    m.normal = dist > 0 ? (c - best) / dist : poly.normals[face];
    m.points[0] = best;
  }
  if (Apart(sep, margin, inclusive)) return Shape2D::Manifold{};
  m.touching = true;
  m.depth = -sep;
  m.pointCount = 1;
  m.separations[0] = sep;
  return m;
}

// A separating axis test on the faces of both shapes, then the facing edge of one is clipped
// against the chosen face of the other to get up to two contact points.
Shape2D::Manifold PolygonPolygon(const Shape2D& a, const Shape2D& b, float margin, bool inclusive) {
  Shape2D::Manifold m;
  int edgeA = 0, edgeB = 0;
  float sepA = MaxSeparation(a, b, edgeA);
  if (Apart(sepA, margin, inclusive)) return m;
  float sepB = MaxSeparation(b, a, edgeB);
  if (Apart(sepB, margin, inclusive)) return m;

  // The reference face is the one of least penetration; a small bias keeps the choice stable.
  const Shape2D* ref = &a;
  const Shape2D* inc = &b;
  int edge = edgeA;
  bool flip = false;
  float sep = sepA;
  // Aligned boxes give nearly equal values both ways. Without the bias, rounding could swap the
  // reference shape from one call to the next and make the contact points jump.
  if (sepB > sepA + 0.0005f) {
    ref = &b;
    inc = &a;
    edge = edgeB;
    flip = true;
    sep = sepB;
  }
  Vector2 n = ref->normals[edge];
  // Incident edge: the face of the other shape most against the reference normal.
  int incEdge = 0;
  float minDot = std::numeric_limits<float>::infinity();
  for (int i = 0; i < inc->count; ++i) {
    float d = Vector2::Dot(n, inc->normals[i]);
    if (d < minDot) {
      minDot = d;
      incEdge = i;
    }
  }
  Vector2 incident[2] = {inc->vertices[incEdge], inc->vertices[(incEdge + 1) % inc->count]};
  Vector2 v1 = ref->vertices[edge];
  Vector2 v2 = ref->vertices[(edge + 1) % ref->count];
  Vector2 tangent = (v2 - v1).normalized();
  Vector2 clip1[2], clip2[2];
  // Cuts the incident edge to the width of the reference face. ClipSegment keeps the negative
  // side, so the plane at v1 is passed negated. For 2x2 boxes at (0, 0) and (1.5, 0.2) the edge
  // from y = 1.2 to -0.8 is cut to 1 and -0.8.
  int n1 = ClipSegment(clip1, incident, -tangent, -Vector2::Dot(tangent, v1));
  // Clipping reads both ends of its input, so it runs only if the first cut left two points.
  int n2 = n1 == 2 ? ClipSegment(clip2, clip1, tangent, Vector2::Dot(tangent, v2)) : 0;
  float front = Vector2::Dot(n, v1);
  for (int i = 0; i < n2; ++i) {
    float s = Vector2::Dot(n, clip2[i]) - front;
    if (s <= std::max(margin, sep) && m.pointCount < 2) {
      m.points[m.pointCount] = clip2[i];
      m.separations[m.pointCount] = s;
      ++m.pointCount;
    }
  }
  if (m.pointCount == 0) {
    // Degenerate clip (zero-size shapes): the deepest incident vertex.
    Vector2 deepest = inc->vertices[0];
    for (int i = 1; i < inc->count; ++i)
      if (Vector2::Dot(n, inc->vertices[i]) < Vector2::Dot(n, deepest)) deepest = inc->vertices[i];
    m.points[0] = deepest;
    m.separations[0] = sep;
    m.pointCount = 1;
  }
  m.touching = true;
  // The reference normal points out of the reference shape; when that is b, it is turned to run
  // from a to b.
  m.normal = flip ? -n : n;
  m.depth = -sep;
  return m;
}

}  // namespace

Shape2D Shape2D::Circle(Vector2 center, float radius) {
  Shape2D s;
  s.kind = Kind::Circle;
  s.center = center;
  // The size alone counts, so a negative radius behaves like a positive one.
  s.radius = std::fabs(radius);
  return s;
}

Shape2D Shape2D::Box(Vector2 center, Vector2 halfX, Vector2 halfY) {
  Shape2D s;
  s.kind = Kind::Polygon;
  s.center = center;
  s.count = 4;
  // A mirrored transform turns the corners clockwise; keep them counter-clockwise.
  if (Cross(halfX, halfY) < 0) halfY = -halfY;
  s.vertices[0] = center - halfX - halfY;
  s.vertices[1] = center + halfX - halfY;
  s.vertices[2] = center + halfX + halfY;
  s.vertices[3] = center - halfX + halfY;
  for (int i = 0; i < 4; ++i) {
    Vector2 e = s.vertices[(i + 1) % 4] - s.vertices[i];
    // The edge turned a quarter clockwise, which is outward for counter-clockwise corners: the
    // bottom edge (2, 0) gives (0, -2), that is down.
    Vector2 n{e.y, -e.x};
    float len = n.magnitude();
    // A flat box still has outward normals: those of its unscaled axes.
    if (len > 0) {
      n = n / len;
    } else {
      // Edges 0 and 2 run along halfX, so their normals follow halfY, and edges 1 and 3 the
      // reverse. Edges 0 and 3 lie on the negative sides. If that axis is zero too, fixed
      // directions are used.
      Vector2 axis = (i % 2 == 0) ? halfY : halfX;
      float sign = (i == 0 || i == 3) ? -1.0f : 1.0f;
      n = axis.sqrMagnitude() > 0 ? axis.normalized() * sign
                                  : (i == 0   ? Vector2::down()
                                     : i == 1 ? Vector2::right()
                                     : i == 2 ? Vector2::up()
                                              : Vector2::left());
    }
    s.normals[i] = n;
  }
  return s;
}

Rect Shape2D::Bounds() const {
  if (kind == Kind::Circle)
    return Rect::MinMaxRect(center.x - radius, center.y - radius, center.x + radius,
                            center.y + radius);
  Vector2 lo = vertices[0], hi = vertices[0];
  for (int i = 1; i < count; ++i) {
    lo = Vector2::Min(lo, vertices[i]);
    hi = Vector2::Max(hi, vertices[i]);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool Shape2D::Contains(Vector2 p) const {
  if (kind == Kind::Circle) return (p - center).sqrMagnitude() <= radius * radius;
  // A convex shape is the area behind all its faces, so one face with the point in front of it
  // settles the answer.
  for (int i = 0; i < count; ++i)
    if (Vector2::Dot(normals[i], p - vertices[i]) > 0) return false;
  return true;
}

Shape2D::Manifold Shape2D::Collide(const Shape2D& a, const Shape2D& b, float margin,
                                   bool inclusive) {
  if (a.kind == Kind::Circle && b.kind == Kind::Circle)
    return CircleCircle(a, b, margin, inclusive);
  if (a.kind == Kind::Polygon && b.kind == Kind::Polygon)
    return PolygonPolygon(a, b, margin, inclusive);
  if (a.kind == Kind::Polygon) return PolygonCircle(a, b, margin, inclusive);
  // The routine wants the polygon first and reports its normal towards the circle, so the swapped
  // call has to negate it.
  Manifold m = PolygonCircle(b, a, margin, inclusive);
  m.normal = -m.normal;
  return m;
}

Shape2D::RayHit Shape2D::Raycast(Vector2 origin, Vector2 dir, float maxDistance) const {
  RayHit h;
  // Tested before the direction and length, so a ray of no length still hits when it starts
  // inside.
  if (Contains(origin)) {
    h.hit = true;
    h.startedInside = true;
    h.point = origin;
    h.normal = -dir;
    return h;
  }
  if (dir.sqrMagnitude() == 0 || !(maxDistance > 0)) return h;
  if (kind == Kind::Circle) {
    // |o + t d - c|^2 = r^2 with |d| = 1.
    Vector2 m = origin - center;
    float b = Vector2::Dot(m, dir);
    float c = m.sqrMagnitude() - radius * radius;
    float disc = b * b - c;
    if (disc < 0) return h;
    // The smaller root is the entry. From (-3, 0) along (1, 0) to a unit circle at the origin, b =
    // -3, c = 8 and disc = 1, so t = 2. The origin is outside, so a negative t puts the circle
    // behind it.
    float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return h;
    h.hit = true;
    h.distance = t;
    h.point = origin + dir * t;
    h.normal = radius > 0 ? (h.point - center) / radius : -dir;
    return h;
  }
  // Clip the ray against each face's half plane.
  float enter = 0, exit = maxDistance;
  // The ray is inside the polygon from the last plane it enters to the first it leaves; the last
  // one entered supplies the normal.
  int enterFace = -1;
  for (int i = 0; i < count; ++i) {
    float num = Vector2::Dot(normals[i], vertices[i] - origin);
    float den = Vector2::Dot(normals[i], dir);
    if (den == 0) {
      // The ray runs parallel to this face and starts in front of it, so it can never get behind
      // it.
      if (num < 0) return h;
      continue;
    }
    float t = num / den;
    if (den < 0) {
      if (t > enter || enterFace < 0) {
        enter = std::max(enter, t);
        enterFace = i;
      }
    } else {
      exit = std::min(exit, t);
    }
    // Strict, so a box of no thickness, where entry and exit are equal, can still be hit.
    if (enter > exit) return h;
  }
  if (enterFace < 0 || enter > maxDistance) return h;
  h.hit = true;
  h.distance = enter;
  h.point = origin + dir * enter;
  h.normal = normals[enterFace];
  return h;
}

}  // namespace gb
