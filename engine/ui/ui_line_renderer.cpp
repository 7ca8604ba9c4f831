/*
 * Builds the line's mesh: one quad per segment, widened by half the thickness to each side, plus a
 * triangle that fills the outer gap at each bend.
 */
#include "engine/ui/ui_line_renderer.h"

#include "engine/ui/rect_transform.h"

namespace gb {

GB_DEFINE_CLASS(UILineRenderer) {}

namespace {

// The left-hand normal: a segment running right, (1, 0), gives (0, 1) * halfWidth. The points must
// differ, or there is no direction to turn.
Vector2 Normal(Vector2 from, Vector2 to, float halfWidth) {
  Vector2 d = (to - from).normalized();
  return Vector2(-d.y, d.x) * halfWidth;
}

}  // namespace

void UILineRenderer::OnPopulateMesh(VertexHelper& vh) const {
  vh.Clear();
  RectTransform* rt = rectTransform();
  // The negated test also rejects a NaN thickness.
  if (!rt || points.size() < 2 || !(lineThickness > 0)) return;
  Vector2 origin = rt->rect().min();
  float half = lineThickness * 0.5f;
  // The points that make segments (repeats dropped).
  std::vector<Vector2> p;
  for (Vector2 q : points) {
    Vector2 at = origin + q;
    if (p.empty() || (at - p.back()).sqrMagnitude() > 0) p.push_back(at);
  }
  auto add = [&](Vector2 a, Vector2 b, Vector2 c) {
    int start = vh.currentVertCount();
    vh.AddVert(Vector3(a.x, a.y, 0), color, {0, 0});
    vh.AddVert(Vector3(b.x, b.y, 0), color, {0, 1});
    vh.AddVert(Vector3(c.x, c.y, 0), color, {1, 1});
    vh.AddTriangle(start, start + 1, start + 2);
  };
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    Vector2 n = Normal(p[i], p[i + 1], half);
    UIVertex q[4];
    q[0] = {Vector3(p[i].x - n.x, p[i].y - n.y, 0), color, {0, 0}};
    q[1] = {Vector3(p[i].x + n.x, p[i].y + n.y, 0), color, {0, 1}};
    q[2] = {Vector3(p[i + 1].x + n.x, p[i + 1].y + n.y, 0), color, {1, 1}};
    q[3] = {Vector3(p[i + 1].x - n.x, p[i + 1].y - n.y, 0), color, {1, 0}};
    vh.AddUIVertexQuad(q);
    if (i + 2 >= p.size()) continue;
    // The bend's outer gap between this segment and the next.
    Vector2 m = Normal(p[i + 1], p[i + 2], half);
    Vector2 d1 = p[i + 1] - p[i], d2 = p[i + 2] - p[i + 1];
    // Only the sign counts: positive is a left turn, so the gap lies on the right. For (0,0),
    // (200,0), (200,100) at thickness 10, n is (0,5), m is (-5,0) and turn is 20000, so the
    // triangle joins (200,0), (200,-5) and (205,0). Zero means straight on or straight back and
    // adds no triangle.
    float turn = d1.x * d2.y - d1.y * d2.x;
    if (turn > 0)
      add(p[i + 1], p[i + 1] - n, p[i + 1] - m);
    else if (turn < 0)
      add(p[i + 1], p[i + 1] + n, p[i + 1] + m);
  }
}

}  // namespace gb
