#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/ui/canvas.h"

namespace gb {

GB_DEFINE_CLASS(RectTransform) {}

void RectTransform::Awake() {
  ResolveChain();
}

RectTransform* RectTransform::parentRect() const {
  SceneObject* p = gameObject() ? gameObject()->parent() : nullptr;
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
  if (Canvas* c = gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas())
    c->UpdateRootTransform();
  Vector2 parentSize;
  if (RectTransform* p = parentRect()) parentSize = p->rect().size();
  Vector2 size = Vector2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
  return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

Vector2 RectTransform::AnchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return {};
  Rect pr = p->rect();
  Vector2 a = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
  return pr.min() + Vector2::Scale(pr.size(), a);
}

void RectTransform::ResolveSelf() const {
  if (Canvas* c = gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas())
    c->UpdateRootTransform();
  Vector2 ref = AnchorReference();
  Vector3& lp = transform().localPosition;
  Vector2 current{lp.x, lp.y};
  // Someone else moved the object: that is the new anchored position.
  if (resolved_ && !(current == lastWritten_)) anchored_ = current - ref;
  Vector2 want = anchored_ + ref;
  lp.x = want.x;
  lp.y = want.y;
  lastWritten_ = want;
  resolved_ = true;
}

void RectTransform::ResolveChain() const {
  if (!gameObject()) return;
  std::vector<const RectTransform*> chain;
  for (const RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->ResolveSelf();
}

Vector2 RectTransform::anchoredPosition() const {
  ResolveChain();
  return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  ResolveChain();
  anchored_ = p;
  Vector2 want = p + AnchorReference();
  transform().localPosition.x = want.x;
  transform().localPosition.y = want.y;
  lastWritten_ = want;
}

Vector3 RectTransform::anchoredPosition3D() const {
  Vector2 a = anchoredPosition();
  return {a.x, a.y, transform().localPosition.z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 p) {
  SetAnchoredPosition({p.x, p.y});
  transform().localPosition.z = p.z;
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition() - Vector2::Scale(sizeDelta, pivot);
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta, Vector2::one() - pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 offset = v - offsetMin();
  Vector2 a = anchoredPosition();
  sizeDelta -= offset;
  SetAnchoredPosition(a + Vector2::Scale(offset, Vector2::one() - pivot));
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - offsetMax();
  Vector2 a = anchoredPosition();
  sizeDelta += offset;
  SetAnchoredPosition(a + Vector2::Scale(offset, pivot));
}

void RectTransform::Stretch() {
  ResolveChain();
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  SetAnchoredPosition({0, 0});
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  Rect r = rect();
  corners[0] = Vector3(r.xMin(), r.yMin(), 0);
  corners[1] = Vector3(r.xMin(), r.yMax(), 0);
  corners[2] = Vector3(r.xMax(), r.yMax(), 0);
  corners[3] = Vector3(r.xMax(), r.yMin(), 0);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  ResolveChain();
  GetLocalCorners(corners);
  for (int i = 0; i < 4; ++i) corners[i] = transform().TransformPoint(corners[i]);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = axis == Axis::Horizontal ? 0 : 1;
  Vector2 parentSize;
  if (RectTransform* p = parentRect()) parentSize = p->rect().size();
  Vector2 a = anchoredPosition();
  sizeDelta[i] = size - parentSize[i] * (anchorMax[i] - anchorMin[i]);
  SetAnchoredPosition(a);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  Vector2 a = anchoredPosition();
  anchorMin[axis] = anchorMax[axis] = end ? 1.0f : 0.0f;
  sizeDelta[axis] = size;
  a[axis] = end ? -inset - size * (1 - pivot[axis]) : inset + size * pivot[axis];
  SetAnchoredPosition(a);
}

}  // namespace gb
