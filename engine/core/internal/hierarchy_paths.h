#pragma once

#include <unordered_map>
#include <vector>

namespace gb {

class Engine;
class SceneObject;

// Places objects in hierarchy order (the active scene's, then the kept ones) by the path of
// sibling positions from their root: pre-order is the lexicographic order of these paths. Only
// the parents on the way are looked at, each once.
class HierarchyPaths {
 public:
  explicit HierarchyPaths(const Engine& engine) : engine_(engine) {}

  // Scene rank (0 active, 1 kept, 2 other), root index, child indices.
  std::vector<int> Of(const SceneObject* o);

 private:
  int IndexAmong(const std::vector<SceneObject*>& list, const SceneObject* o);

  const Engine& engine_;
  std::unordered_map<const void*, std::unordered_map<const SceneObject*, int>> indices_;
};

}  // namespace gb
