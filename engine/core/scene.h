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
  const std::vector<SceneObject*>& GetRootGameObjects() const { return roots_; }

 private:
  friend class Engine;
  friend class SceneObject;
  std::string name_;
  int buildIndex_;
  std::vector<SceneObject*> roots_;
};

// What callers get of a scene: its name and build index, by value.
struct SceneInfo {
  std::string name;
  int buildIndex = -1;
  bool IsValid() const { return buildIndex >= 0 || !name.empty(); }
};

}  // namespace gb
