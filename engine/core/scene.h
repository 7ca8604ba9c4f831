#pragma once

#include <string>
#include <vector>

namespace gb {

class SceneObject;

// A loaded scene: its name, build index and root objects. The objects kept across loads live in
// a scene of their own ("DontDestroyOnLoad", build index -1).
class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  const std::vector<SceneObject*>& GetRootGameObjects() const {
    Compact();
    return roots_;
  }

 private:
  friend class Engine;
  friend class SceneObject;
  void AddRoot(SceneObject* object);
  // Leaves a hole where the root was, so that taking out any number of roots stays linear; the
  // holes are closed when they are as many as the roots, or when the list is read.
  void RemoveRoot(SceneObject* object);
  // Closes the holes (and drops destroyed roots), keeping the order.
  void Compact() const;
  bool hasRoots() const {
    Compact();
    return !roots_.empty();
  }

  std::string name_;
  int buildIndex_;
  mutable std::vector<SceneObject*> roots_;  // null where a root was taken out
  mutable std::size_t holes_ = 0;
};

// What callers get of a scene: its name and build index, by value.
struct SceneInfo {
  std::string name;
  int buildIndex = -1;
  bool IsValid() const { return buildIndex >= 0 || !name.empty(); }
};

}  // namespace gb
