#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace gb {

class ClassInfo;
class Component;
class Engine;
class SceneObject;

// The components of the classes that lookups ask for (cameras, canvases, event systems, ... and
// whatever FindObjectsOfType is asked for), kept as they are made, activated, deactivated and
// destroyed, so that finding them needs no walk of the scene. A class is indexed from the first
// time it is asked for, in every engine of the process from then on.
class ComponentIndex {
 public:
  // Every component of the class (or of a class below it) that is not destroyed, or those of
  // them on objects active in the hierarchy; in no particular order. The list changes as
  // components come and go: callers that run callbacks walk a copy. `existing`: the engine's
  // components (nulls are skipped), to fill the lists from when the class is new to the index.
  const std::vector<Component*>& Of(const ClassInfo& cls, bool includeInactive,
                                    const std::vector<Component*>& existing);
  // A fresh engine has no components: every class indexed so far starts with empty lists.
  void StartEmpty();
  // Puts the component in or out of the lists after a change of its state (made, destroyed,
  // its object activated or deactivated).
  void Update(Component* c);

 private:
  struct List {
    std::vector<Component*> items;
    std::unordered_map<const Component*, uint32_t> positions;
    void Add(Component* c);
    void Remove(Component* c);
  };
  struct Slot {
    bool filled = false;
    List all, active;
  };
  static const std::vector<int>& IndexedAncestors(const ClassInfo& cls);

  std::vector<Slot> slots_;
};

}  // namespace gb
