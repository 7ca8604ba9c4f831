#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace gb {

// The components of one kind that are live now (enabled on an active object): they join on
// OnEnable and leave on OnDisable, so per-frame work visits them without walking the scene.
// Entries are weak handles: one destroyed without its callbacks reads empty and is dropped.
template <class T>
class LiveList {
 public:
  void Add(T* item) {
    if (!item || Contains(item)) return;
    items_.push_back(item);
  }
  void Remove(T* item) {
    items_.erase(std::remove_if(items_.begin(), items_.end(),
                                [item](const Ref<T>& r) { return !r || r.get() == item; }),
                 items_.end());
  }
  bool Contains(const T* item) const {
    for (const Ref<T>& r : items_)
      if (r.get() == item) return true;
    return false;
  }
  // The live ones, in the order they joined.
  std::vector<T*> Snapshot() {
    std::vector<T*> out;
    out.reserve(items_.size());
    bool holes = false;
    for (const Ref<T>& r : items_) {
      if (T* p = r.get())
        out.push_back(p);
      else
        holes = true;
    }
    if (holes)
      items_.erase(std::remove_if(items_.begin(), items_.end(), [](const Ref<T>& r) { return !r; }),
                   items_.end());
    return out;
  }
  void Clear() { items_.clear(); }

 private:
  std::vector<Ref<T>> items_;
};

}  // namespace gb
