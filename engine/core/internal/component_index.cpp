/*
 * Keeps two unordered lists per class, one of the components not destroyed and one of those active
 * in the hierarchy. The first lookup of a class gives it a slot number shared by the whole
 * process, while each index holds its own lists under that number. Later state changes go to the
 * lists of the component's class and its indexed bases.
 */
#include "engine/core/internal/component_index.h"

#include "engine/core/component.h"

namespace gb {

namespace {
// Indexed classes of the process, by slot; the version changes when one is added.
std::vector<const ClassInfo*>& indexedClasses() {
  static std::vector<const ClassInfo*> classes;
  return classes;
}
unsigned indexVersion = 1;
}  // namespace

// The slots, the class's own included, are cached on the class and rebuilt once another class has
// been indexed since.
const std::vector<int>& ComponentIndex::IndexedAncestors(const ClassInfo& cls) {
  if (cls.indexVersion_ != indexVersion) {
    cls.indexedAncestors_.clear();
    for (const ClassInfo* c = &cls; c; c = c->base())
      if (c->indexSlot_ >= 0) cls.indexedAncestors_.push_back(c->indexSlot_);
    cls.indexVersion_ = indexVersion;
  }
  return cls.indexedAncestors_;
}

void ComponentIndex::List::Add(Component* c) {
  if (!positions.try_emplace(c, static_cast<uint32_t>(items.size())).second) return;
  items.push_back(c);
}

void ComponentIndex::List::Remove(Component* c) {
  auto it = positions.find(c);
  if (it == positions.end()) return;
  uint32_t at = it->second;
  positions.erase(it);
  // The last item fills the gap, so nothing shifts but order is lost: taking a from [a, b, c]
  // leaves [c, b], with c now at position 0.
  if (at + 1 != items.size()) {
    items[at] = items.back();
    positions[items[at]] = at;
  }
  items.pop_back();
}

void ComponentIndex::StartEmpty() {
  slots_.assign(indexedClasses().size(), Slot{});
  for (Slot& s : slots_) s.filled = true;
}

const std::vector<Component*>& ComponentIndex::Of(const ClassInfo& cls, bool includeInactive,
                                                  const std::vector<Component*>& existing) {
  if (cls.indexSlot_ < 0) {
    cls.indexSlot_ = static_cast<int>(indexedClasses().size());
    indexedClasses().push_back(&cls);
    ++indexVersion;
  }
  auto slot = static_cast<std::size_t>(cls.indexSlot_);
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  Slot& s = slots_[slot];
  if (!s.filled) {
    // New to this engine's index: the components made before it was asked for.
    s = Slot{};
    s.filled = true;
    for (Component* c : existing) {
      if (!c || !c->GetClass().IsA(cls)) continue;
      // Goes by the flags the last Update stored, since the next Update changes the lists only
      // where its result differs from them.
      if (c->indexed_) s.all.Add(c);
      if (c->indexedActive_) s.active.Add(c);
    }
  }
  return includeInactive ? s.all.items : s.active.items;
}

void ComponentIndex::Update(Component* c) {
  bool all = !c->destroyed_;
  bool active = all && c->object_ && c->object_->activeInHierarchy();
  if (all == c->indexed_ && active == c->indexedActive_) return;
  for (int slot : IndexedAncestors(c->GetClass())) {
    if (static_cast<std::size_t>(slot) >= slots_.size()) slots_.resize(slot + 1);
    Slot& s = slots_[slot];
    if (all != c->indexed_) all ? s.all.Add(c) : s.all.Remove(c);
    if (active != c->indexedActive_) active ? s.active.Add(c) : s.active.Remove(c);
  }
  c->indexed_ = all;
  c->indexedActive_ = active;
}

}  // namespace gb
