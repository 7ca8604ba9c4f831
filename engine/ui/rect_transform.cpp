/*
 * Places UI rectangles by writing local x and y as the anchor reference in the parent's rectangle
 * plus the anchored position. Each write is recorded in lastWritten_; a local position that later
 * differs from it counts as a move by other code and becomes the new anchored position. The layout
 * setters keep such moves against the old layout, change their fields and then queue the rectangle
 * with the event system. Reading the anchored position places the chain from the top down at once.
 */
#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/internal/event_system_module.h"

namespace gb {

GB_DEFINE_CLASS(RectTransform) {}

void RectTransform::Awake() {
  ResolveChain();
  MarkChanged();
}

void RectTransform::OnEnable() {
  MarkChanged();
}

// Has to run while the old parent is still set, so that a move is measured against the rectangle
// it was made in.
void RectTransform::OnBeforeTransformParentChanged() {
  KeepMovesBelow();
}

void RectTransform::OnTransformParentChanged() {
  MarkChanged();
}

// KeepMovesBelow comes before set() because it subtracts the anchor reference of the old layout,
// which set() can alter for this rectangle and its children.
template <class Set>
void RectTransform::Change(Set set) {
  KeepMovesBelow();
  set();
  MarkChanged();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  if (!(v == anchorMin_)) Change([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(Vector2 v) {
  if (!(v == anchorMax_)) Change([&] { anchorMax_ = v; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  // One Change for both anchors walks the subtree once instead of twice.
  Change([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::SetPivot(Vector2 v) {
  if (!(v == pivot_)) Change([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(Vector2 v) {
  if (!(v == sizeDelta_)) Change([&] { sizeDelta_ = v; });
}

// A child at 175 (reference 200, anchored -25) that other code moved to 150 gets anchored -50
// here; if the reference then grows to 300, it is placed at 250.
void RectTransform::KeepMovesBelow() const {
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  std::vector<const SceneObject*> stack{gameObject()};
  while (!stack.empty()) {
    const SceneObject* o = stack.back();
    stack.pop_back();
    // A rectangle not placed yet is left to ResolveSelfIn, which takes over its position at the
    // first layout.
    if (const RectTransform* rt = o->GetComponent<RectTransform>(); rt && rt->resolved_) {
      const Vector3& lp = rt->transform().localPosition;
      Vector2 current{lp.x, lp.y};
      if (!(current == rt->lastWritten_)) {
        rt->anchored_ = current - rt->AnchorReference();
        rt->lastWritten_ = current;
      }
    }
    for (SceneObject* ch : o->children())
      if (ch->activeInHierarchy()) stack.push_back(ch);
  }
}

// A set flag skips a second push until ResolveSubtree clears it. Without a module the flag stays
// clear, so a later change tries again.
void RectTransform::MarkChanged() {
  if (changed_) return;
  if (EventSystemModule* m = EventSystemModule::Get()) {
    m->changedRects_.push_back(this);
    changed_ = true;
  }
}

void RectTransform::ResolveSubtree() const {
  // Each child is placed in the rectangle its parent got when it was placed (nothing placed in
  // between changes a size), not in one asked for again up the whole chain.
  struct Entry {
    const SceneObject* object;
    Rect parent;
    bool known;  // `parent` holds the parent's rectangle (or there is none: the parent has none)
    bool hasParent;
  };
  std::vector<Entry> stack{{gameObject(), Rect(), false, false}};
  while (!stack.empty()) {
    Entry e = stack.back();
    stack.pop_back();
    Rect own;
    bool hasOwn = false;
    if (RectTransform* rt = e.object->GetComponent<RectTransform>()) {
      if (e.known) {
        rt->ResolveSelfIn(e.hasParent ? &e.parent : nullptr, true);
        own = rt->RectIn(e.parent);
      } else {
        // Only the starting object comes without a known parent rectangle, so it alone asks up the
        // chain.
        rt->ResolveSelf();
        own = rt->rect();
      }
      hasOwn = true;
      rt->changed_ = false;
    }
    const auto& children = e.object->children();
    // Pushed in reverse so that the stack yields the children in their own order. Below an object
    // without a rectangle hasParent is false, matching parentRect(), which looks only at the
    // direct parent.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if ((*it)->activeInHierarchy()) stack.push_back({*it, own, true, hasOwn});
  }
}

RectTransform* RectTransform::parentRect() const {
  SceneObject* p = gameObject() ? gameObject()->parent() : nullptr;
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
  RectTransform* p = parentRect();
  return RectIn(p ? p->rect() : Rect());
}

// In a parent 1080 wide, anchors 0 to 1 and sizeDelta -20 give a width of 1060, and pivot 0.5 puts
// xMin at -530.
Rect RectTransform::RectIn(const Rect& parent) const {
  if (Canvas* c = gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) c->UpdateRootRect();
  Vector2 size = Vector2::Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Vector2 RectTransform::AnchorReference() const {
  RectTransform* p = parentRect();
  return p ? AnchorReferenceIn(p->rect()) : Vector2();
}

Vector2 RectTransform::AnchorReferenceIn(const Rect& pr) const {
  Vector2 a = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return pr.min() + Vector2::Scale(pr.size(), a);
}

void RectTransform::ResolveSelf() const {
  ResolveSelfIn(nullptr, false);
}

void RectTransform::ResolveSelfIn(const Rect* parent, bool known) const {
  if (Canvas* c = gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) {
    const Transform& t = transform();
    Vector3 position = t.localPosition, scale = t.localScale;
    Quaternion rotation = t.localRotation;
    c->UpdateRootTransform();
    const Quaternion& now = t.localRotation;  // exactly: Quaternion's == is approximate
    bool turned =
        rotation.x != now.x || rotation.y != now.y || rotation.z != now.z || rotation.w != now.w;
    if (turned || !(position == t.localPosition && scale == t.localScale)) ++layoutMoves_;
  }
  // When known, a null parent means the top of a chain, where the reference is zero.
  Vector2 ref = known ? (parent ? AnchorReferenceIn(*parent) : Vector2()) : AnchorReference();
  Vector3& lp = transform().localPosition;
  Vector2 current{lp.x, lp.y};
  // Someone else moved the object: that is the new anchored position. That holds before the
  // first layout too (a rectangle made under a switched-off layer waits for it until the layer
  // is switched on), when the last place written is where a new object stands.
  if (!(current == lastWritten_)) anchored_ = current - ref;
  Vector2 want = anchored_ + ref;
  if (!(want == current)) ++layoutMoves_;
  lp.x = want.x;
  lp.y = want.y;
  // Recording the place keeps the next pass from taking this write for a move by other code.
  lastWritten_ = want;
  resolved_ = true;
}

void RectTransform::ResolveChain() const {
  if (!gameObject()) return;
  // Top down, each placed in the rectangle its parent just got: asking every level for its
  // parent's rect() would walk the rest of the chain again at each level.
  const RectTransform* inline_[16];
  std::vector<const RectTransform*> more;
  int n = 0;
  for (const RectTransform* r = this; r; r = r->parentRect()) {
    if (n < 16)
      inline_[n++] = r;
    else
      more.push_back(r);
  }
  Rect parent;
  bool top = true;
  auto place = [&](const RectTransform* r) {
    r->ResolveSelfIn(top ? nullptr : &parent, true);
    parent = r->RectIn(parent);
    top = false;
  };
  // The array holds the 16 nearest levels and the vector those above, both nearest first. With 18
  // levels the order is 18, 17, then 16 down to this one.
  for (auto it = more.rbegin(); it != more.rend(); ++it) place(*it);
  for (int i = n - 1; i >= 0; --i) place(inline_[i]);
}

Vector2 RectTransform::anchoredPosition() const {
  ResolveChain();
  return anchored_;
}

// Nothing is queued: a move changes neither this rectangle's size nor its children's local
// positions. The chain is resolved first so that root canvas updates reach the reference.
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
  return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 offset = v - offsetMin();
  Vector2 a = anchoredPosition();
  SetSizeDelta(sizeDelta_ - offset);
  SetAnchoredPosition(a + Vector2::Scale(offset, Vector2::one() - pivot_));
}

// The mirror case: raising offsetMax by 10 at pivot 0.5 adds 10 to sizeDelta and 5 to the
// position, so the lower-left corner stays.
void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - offsetMax();
  Vector2 a = anchoredPosition();
  SetSizeDelta(sizeDelta_ + offset);
  SetAnchoredPosition(a + Vector2::Scale(offset, pivot_));
}

void RectTransform::Stretch() {
  ResolveChain();
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta({0, 0});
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
  // TransformPoint reads the local positions, so they have to be current first.
  ResolveChain();
  GetLocalCorners(corners);
  for (int i = 0; i < 4; ++i) corners[i] = transform().TransformPoint(corners[i]);
}

// With a parent 400 wide and anchors 0 to 1, a size of 100 needs sizeDelta 100 - 400 = -300. The
// pivot keeps its anchored position, so the edges move around it.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = axis == Axis::Horizontal ? 0 : 1;
  Vector2 parentSize;
  if (RectTransform* p = parentRect()) parentSize = p->rect().size();
  Vector2 a = anchoredPosition();
  Vector2 s = sizeDelta_;
  s[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(s);
  SetAnchoredPosition(a);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  Vector2 a = anchoredPosition();
  Vector2 min = anchorMin_, max = anchorMax_, s = sizeDelta_;
  min[axis] = max[axis] = end ? 1.0f : 0.0f;
  s[axis] = size;
  SetAnchors(min, max);
  SetSizeDelta(s);
  // At pivot 0.5, Left with inset 10 and size 80 gives 10 + 40 = 50, and Top with inset 20 and
  // size 40 gives -20 - 20 = -40. The other axis keeps its value.
  a[axis] = end ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
  SetAnchoredPosition(a);
}

}  // namespace gb
