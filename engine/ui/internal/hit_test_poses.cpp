/*
 * Keeps the world poses, placed rectangles and last camera ray of a hit test, so that each is
 * worked out once and then looked up. Poses are built from the parent's, rectangles from the
 * highest unplaced ancestor down. Opening a scope empties everything and makes it current. Pose
 * and ray lookups first compare a count of layout moves and start afresh when it has changed.
 */
#include "engine/ui/internal/hit_test_poses.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_camera.h"

namespace gb {

namespace {
// Poses of the innermost open scope. One pointer for the whole process, so scopes and lookups
// belong on one thread.
HitTestPoses* open = nullptr;
}  // namespace

// Raising the stamp makes every slot stale without touching it. When the stamp wraps to 0 the
// slots are reset, or one last written under stamp 1 would seem in use again. 0 is never a live
// stamp.
template <class K, class V>
void HitTestPoses::Table<K, V>::Clear() {
  size_ = 0;
  if (++stamp_ != 0) return;
  for (Slot& s : slots_) s.stamp = 0;
  stamp_ = 1;
}

// Gives the key's slot or the free one where it belongs. The size must be a power of two for the
// mask, and the search ends because at least half the slots are free.
template <class K, class V>
std::size_t HitTestPoses::Table<K, V>::SlotOf(const K* key) const {
  std::size_t mask = slots_.size() - 1;
  std::size_t i = (reinterpret_cast<std::uintptr_t>(key) >> 4) * 0x9E3779B97F4A7C15ull >> 20;
  for (i &= mask; slots_[i].stamp == stamp_ && slots_[i].key != key; i = (i + 1) & mask) {
  }
  return i;
}

template <class K, class V>
V* HitTestPoses::Table<K, V>::Find(const K* key) {
  if (slots_.empty()) return nullptr;
  Slot& s = slots_[SlotOf(key)];
  return s.stamp == stamp_ ? &s.value : nullptr;
}

// The key must not be in the table yet, or size_ would count it twice. With 64 slots the 33rd
// entry doubles them to 128; the entries moved over then fit without growing again.
template <class K, class V>
V& HitTestPoses::Table<K, V>::Add(const K* key, const V& value) {
  if (2 * (size_ + 1) > slots_.size()) {  // at most half full
    std::vector<Slot> old(std::max<std::size_t>(64, 2 * slots_.size()));
    old.swap(slots_);
    std::uint32_t oldStamp = stamp_;
    stamp_ = 1;
    size_ = 0;
    for (const Slot& s : old)
      if (s.stamp == oldStamp) Add(s.key, s.value);
  }
  Slot& s = slots_[SlotOf(key)];
  s = {key, stamp_, value};
  ++size_;
  return s.value;
}

HitTestPoses::Scope::Scope(HitTestPoses& poses) : previous_(open) {
  poses.poses_.Clear();
  poses.placed_.Clear();
  poses.ray_ = {};
  poses.moves_ = RectTransform::layoutMoves();
  open = &poses;
}

// Scopes must close in the reverse order of opening, or a closed one would become current again.
HitTestPoses::Scope::~Scope() {
  open = previous_;
}

HitTestPoses* HitTestPoses::current() {
  return open;
}

// placed_ is kept: what this scope has placed need not be placed again.
void HitTestPoses::DropIfMoved() {
  if (moves_ == RectTransform::layoutMoves()) return;
  poses_.Clear();
  ray_ = {};
  moves_ = RectTransform::layoutMoves();
}

// Returned by value, because adding an entry can move those already stored.
HitTestPoses::Pose HitTestPoses::Of(const SceneObject& o) {
  DropIfMoved();
  if (const Pose* kept = poses_.Find(&o)) return *kept;
  const Transform& t = o.transform();
  // The same products as Transform's, in the same order, so the results are the same.
  Pose pose{Matrix4x4::TRS(t.localPosition, t.localRotation, t.localScale), t.localRotation,
            t.localScale};
  if (const SceneObject* p = o.parent()) {
    Pose up = Of(*p);
    pose.world = up.world * pose.world;
    pose.rotation = up.rotation * pose.rotation;
    pose.scale = {up.scale.x * t.localScale.x, up.scale.y * t.localScale.y,
                  up.scale.z * t.localScale.z};
  }
  return poses_.Add(&o, pose);
}

Vector3 HitTestPoses::Position(const SceneObject& o) {
  const SceneObject* p = o.parent();
  const Vector3& lp = o.transform().localPosition;
  return p ? LocalToWorld(*p).MultiplyPoint3x4(lp) : lp;
}

Rect HitTestPoses::Place(const RectTransform& rect) {
  if (!rect.gameObject()) return rect.rect();
  if (const Rect* kept = placed_.Find(&rect)) return *kept;
  // Up to the first rectangle placed already, then down as RectTransform::ResolveChain goes.
  chain_.clear();
  Rect parent;
  bool top = true;
  for (const RectTransform* r = &rect; r; r = r->parentRect()) {
    if (const Rect* kept = placed_.Find(r)) {
      parent = *kept;
      top = false;
      break;
    }
    chain_.push_back(r);
  }
  // Parents first, as each rectangle is resolved inside the one above it.
  for (auto it = chain_.rbegin(); it != chain_.rend(); ++it) {
    (*it)->ResolveSelfIn(top ? nullptr : &parent, true);
    parent = placed_.Add(*it, (*it)->RectIn(parent));
    top = false;
  }
  return parent;
}

// Remembers one ray only. A null camera leaves the outputs untouched.
bool HitTestPoses::ScreenPointToRay(Camera* camera, Vector2 screen, Vector3& origin,
                                    Vector3& direction) {
  if (!camera) return false;
  DropIfMoved();
  if (ray_.camera != camera || !(ray_.screen == screen)) {
    ray_.camera = camera;
    ray_.screen = screen;
    UICamera::ScreenPointToRay(camera, screen, ray_.origin, ray_.direction);
  }
  origin = ray_.origin;
  direction = ray_.direction;
  return true;
}

}  // namespace gb
