/*
 * Builds an image's mesh as a single quad, or as a triangle fan for a partial radial fill.
 * OnPopulateMesh describes the shape in unit-square coordinates and maps each point through both
 * the rectangle and the sprite's uv range, so a partial fill uncovers the sprite instead of
 * squeezing it. For radial fills it picks a centre, a start angle and a signed sweep, and Sweep
 * turns these into outline points with the help of OnSquare.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_sprite.h"

namespace gb {

GB_DEFINE_CLASS(Image) {}

const Texture* Image::mainTexture() const {
  return UISprite::TextureOf(sprite.get());
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  Vector2 size;
  if (!rt || !UISprite::PixelSize(sprite.get(), size)) return;
  // With both anchors at one point the size delta is the size itself; on stretched anchors it
  // would be added to the span between them.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(size);
}

namespace {

// The point where a ray from c (unit-square coordinates) at `degrees` leaves the unit square.
Vector2 OnSquare(Vector2 c, float degrees) {
  float rad = degrees * Mathf::Deg2Rad;
  Vector2 d{std::cos(rad), std::sin(rad)};
  // The nearest side in the ray's direction decides, hence the minimum. Components close to zero
  // are skipped, as they would divide by almost nothing. From (0.5, 0.5) at 0 degrees, t is 0.5
  // and the point is (1, 0.5).
  float t = 1e9f;
  if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
  return c + d * t;
}

// The swept part of the unit square as a triangle fan: centre, start angle, signed sweep.
std::vector<Vector2> Sweep(Vector2 c, float start, float sweep) {
  std::vector<float> angles{start, start + sweep};
  // Corners inside the sweep become outline points too; without them the fan would cut straight
  // across the corner.
  for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
    Vector2 v = corner - c;
    // A corner that coincides with the centre, as in quarter fills, has no direction.
    if (v.sqrMagnitude() < 1e-8f) continue;
    float a = std::atan2(v.y, v.x) * Mathf::Rad2Deg;
    // atan2 answers within -180 to 180 while a sweep can run down to -450, so the angle is also
    // tried whole turns away: 45 degrees is found as -315.
    for (int k = -2; k <= 2; ++k) {
      float ak = a + 360.0f * k;
      float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
      // Strict bounds keep a corner that lies exactly on an end from being added twice.
      if (ak > lo && ak < hi) angles.push_back(ak);
    }
  }
  // The points must follow the direction of the sweep, so a negative one sorts downwards.
  if (sweep >= 0)
    std::sort(angles.begin(), angles.end());
  else
    std::sort(angles.begin(), angles.end(), std::greater<float>());
  std::vector<Vector2> points;
  for (float a : angles) points.push_back(OnSquare(c, a));
  return points;
}

}  // namespace

void Image::OnPopulateMesh(VertexHelper& vh) const {
  vh.Clear();
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Vector2 uvMin{0, 0}, uvMax{1, 1};
  UISprite::UVRect(sprite.get(), uvMin, uvMax);
  Vector2 spriteSize;
  // The sizes must be positive because both ratios divide by them.
  if (preserveAspect && UISprite::PixelSize(sprite.get(), spriteSize) && spriteSize.x > 0 &&
      spriteSize.y > 0 && r.width > 0 && r.height > 0) {
    float spriteRatio = spriteSize.x / spriteSize.y;
    float rectRatio = r.width / r.height;
    // Shrinks the side that has room to spare and lets the pivot share out the rest: a 200 x 100
    // sprite in a 100 x 100 rectangle gets height 50, and pivot 0.5 moves it up by 25.
    if (spriteRatio > rectRatio) {
      float h = r.width / spriteRatio;
      r = Rect(r.x, r.y + (r.height - h) * rt->pivot().y, r.width, h);
    } else {
      float w = r.height * spriteRatio;
      r = Rect(r.x + (r.width - w) * rt->pivot().x, r.y, w, r.height);
    }
  }
  auto at = [&](Vector2 p) { return Vector2{r.x + p.x * r.width, r.y + p.y * r.height}; };
  auto uvAt = [&](Vector2 p) {
    return Vector2{uvMin.x + p.x * (uvMax.x - uvMin.x), uvMin.y + p.y * (uvMax.y - uvMin.y)};
  };
  auto quad = [&](Vector2 a, Vector2 b) { AddQuad(vh, at(a), at(b), color, uvAt(a), uvAt(b)); };

  if (type != Type::Filled) {
    quad({0, 0}, {1, 1});
    return;
  }
  float f = Mathf::Clamp01(fillAmount);
  if (f <= 0) return;
  switch (fillMethod) {
    case FillMethod::Horizontal:
      if (fillOrigin == Right)
        quad({1 - f, 0}, {1, 1});
      else
        quad({0, 0}, {f, 1});
      return;
    case FillMethod::Vertical:
      if (fillOrigin == Top)
        quad({0, 1 - f}, {1, 1});
      else
        quad({0, 0}, {1, f});
      return;
    default:
      break;
  }
  // A full radial fill is the plain rectangle, so no fan is needed.
  if (f >= 1) {
    quad({0, 0}, {1, 1});
    return;
  }
  Vector2 centre;
  float start = 0, total = 0;
  // The double remainder brings negative origins into 0 to 3 as well: -1 becomes 3.
  int o = ((fillOrigin % 4) + 4) % 4;
  if (fillMethod == FillMethod::Radial360) {
    static const float starts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    centre = {0.5f, 0.5f};
    start = starts[o];
    total = 360;
  } else if (fillMethod == FillMethod::Radial180) {
    // The centre is the middle of one edge, and the start angle runs along that edge. Origin 0
    // turns clockwise from 180 to 0 over the bottom centre.
    static const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static const float starts[4] = {180, 90, 0, -90};  // clockwise starts
    centre = centres[o];
    start = starts[o];
    total = 180;
  } else {
    // The centre is a corner, and the sweep runs between its two edges, 90 to 0 for origin 0.
    static const Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const float starts[4] = {90, 0, -90, 180};
    centre = centres[o];
    start = starts[o];
    total = 90;
  }
  float sweep = total * f;
  if (fillMethod == FillMethod::Radial360) {
    sweep = fillClockwise ? -sweep : sweep;
  } else if (fillClockwise) {
    sweep = -sweep;
  } else {
    // The tables hold clockwise starts, so the opposite direction begins at the other end: a half
    // fill from origin 0 at 0.5 covers 0 to 90. A full circle needs no shift, as its two ends are
    // the same ray.
    start -= total;
  }
  auto points = Sweep(centre, start, sweep);
  int c = vh.currentVertCount();
  vh.AddVert(Vector3(at(centre).x, at(centre).y, 0), color, uvAt(centre));
  for (Vector2 p : points) {
    Vector2 pos = at(p);
    vh.AddVert(Vector3(pos.x, pos.y, 0), color, uvAt(p));
  }
  int n = static_cast<int>(points.size());
  // Vertex c is the centre and the outline follows from c + 1, so n points give n - 1 triangles. A
  // quarter of Radial360 has three points, (0.5, 0), (0, 0) and (0, 0.5) for the default origin
  // and direction, and two triangles.
  for (int i = 1; i < n; ++i) vh.AddTriangle(c, c + i, c + i + 1);
}

}  // namespace gb
