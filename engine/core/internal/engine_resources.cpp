// The engine: object templates of the build's resources.
#include "engine/core/internal/engine.h"

namespace gb {

SceneObject* Engine::LoadResource(std::string_view name) {
  auto it = resources_.find(name);
  if (it != resources_.end() && it->second) return it->second.get();
  const SceneRegistry::TemplateBuilder* build = registry_->FindTemplate(name);
  if (!build || !*build) return nullptr;
  if (!resourceHolder_) {
    // Kept and inactive: templates live across scene loads and never run.
    SceneObject* holder = CreateObject("Resources");
    holder->SetActive(false);
    DontDestroyOnLoad(holder);
    resourceHolder_ = holder;
  }
  SceneObject* made = (*build)(resourceHolder_.get());
  if (!made) return nullptr;
  if (made->parent() != resourceHolder_.get()) made->SetParent(resourceHolder_.get(), false);
  resources_[std::string(name)] = made;
  return made;
}

}  // namespace gb
