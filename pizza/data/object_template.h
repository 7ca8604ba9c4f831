#pragma once

#include <functional>
#include <string>

namespace gb {
class SceneObject;
}  // namespace gb

namespace pizza {

// An object template held by a data asset (a customer figure, a piece put on the pizza): it makes
// a new object named after the template plus "(Clone)" and fills it. Empty: no template.
struct ObjectTemplate {
  std::string name;
  std::function<void(gb::SceneObject* root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
  // The new object under `parent` at its local origin, awake once the whole of it is built.
  gb::SceneObject* Instantiate(gb::SceneObject* parent) const;
};

}  // namespace pizza
