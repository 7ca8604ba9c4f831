/*
 * Scenes live in two maps filled together: one holds the entries by build index, the other leads
 * from a name to that index. A refused registration leaves both maps untouched and adds a line to
 * the problem list instead of throwing.
 */
#include "engine/core/scene_registry.h"

namespace gb {

bool SceneRegistry::Register(std::string name, int buildIndex, Builder build) {
  if (buildIndex < 0) {
    problems_.push_back("scene '" + name + "' has a negative build index");
    return false;
  }
  if (byName_.count(name)) {
    problems_.push_back("scene '" + name + "' is registered twice");
    return false;
  }
  if (byIndex_.count(buildIndex)) {
    problems_.push_back("build index " + std::to_string(buildIndex) + " of scene '" + name +
                        "' is taken by '" + byIndex_[buildIndex].name + "'");
    return false;
  }
  // Must come before the next line, which moves the name away.
  byName_[name] = buildIndex;
  byIndex_[buildIndex] = Entry{std::move(name), buildIndex, std::move(build), game_};
  return true;
}

const SceneRegistry::Entry* SceneRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  // Register fills both maps, so at() finds the index.
  return it == byName_.end() ? nullptr : &byIndex_.at(it->second);
}

const SceneRegistry::Entry* SceneRegistry::Find(int buildIndex) const {
  auto it = byIndex_.find(buildIndex);
  return it == byIndex_.end() ? nullptr : &it->second;
}

bool SceneRegistry::RegisterTemplate(std::string name, TemplateBuilder build) {
  if (templates_.count(name)) {
    problems_.push_back("template '" + name + "' is registered twice");
    return false;
  }
  templates_.emplace(std::move(name), std::move(build));
  return true;
}

const SceneRegistry::TemplateBuilder* SceneRegistry::FindTemplate(std::string_view name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : &it->second;
}

std::vector<const SceneRegistry::Entry*> SceneRegistry::All() const {
  std::vector<const Entry*> all;
  // Map order sorts by index: scenes registered as 2, 0, 1 come out 0, 1, 2. The pointers stay
  // valid when more scenes are registered.
  for (auto& [i, e] : byIndex_) all.push_back(&e);
  return all;
}

}  // namespace gb
