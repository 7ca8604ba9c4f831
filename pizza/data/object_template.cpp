#include "pizza/data/object_template.h"

#include "engine/engine.h"

namespace pizza {

gb::SceneObject* ObjectTemplate::Instantiate(gb::SceneObject* parent) const {
  if (!build) return nullptr;
  gb::SceneObject* root = gb::SceneObject::Create(name + "(Clone)", parent);
  // Built switched off, so that its components wake together, as a copy's do.
  root->SetActive(false);
  build(root);
  root->SetActive(true);
  return root;
}

}  // namespace pizza
