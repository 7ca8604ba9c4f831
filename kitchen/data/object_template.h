#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"

namespace kitchen {

// An object template of a data asset, by name. The scene data registers one builder per name
// (the build's resources, kitchen/scenes/kitchen_templates.cpp); a mini-game makes a copy under
// one of its holders. An empty name is no template.
class ObjectTemplate {
 public:
  // Builds the template's children and components on `root`.
  using Builder = std::function<void(gb::SceneObject* root)>;

  ObjectTemplate() = default;
  explicit ObjectTemplate(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  bool empty() const { return name_.empty(); }

  // A copy named name + "(Clone)" under `parent`, at the origin of the parent's local frame. The
  // copy wakes once it is whole. Null, with a log line, when no builder has the name.
  gb::SceneObject* Instantiate(gb::SceneObject* parent) const;

  static void Register(const std::string& name, Builder build);
  static bool IsRegistered(const std::string& name);

 private:
  std::string name_;
};

}  // namespace kitchen
