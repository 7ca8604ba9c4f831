/*
 * Keeps a table of builders by name and makes scene objects from them. Register fills the table,
 * and Instantiate needs the name to be there already.
 */
#include "kitchen/data/object_template.h"

#include <map>

namespace kitchen {

using namespace gb;
namespace {

// Made on first use, so registering works even during static initialisation.
std::map<std::string, ObjectTemplate::Builder>& Builders() {
  static std::map<std::string, ObjectTemplate::Builder> builders;
  return builders;
}

}  // namespace

void ObjectTemplate::Register(const std::string& name, Builder build) {
  // A second registration under the same name replaces the first.
  Builders()[name] = std::move(build);
}

bool ObjectTemplate::IsRegistered(const std::string& name) {
  return Builders().count(name) > 0;
}

SceneObject* ObjectTemplate::Instantiate(SceneObject* parent) const {
  // Looked up before anything is created, so an unknown name leaves no empty object behind.
  auto it = Builders().find(name_);
  if (it == Builders().end()) {
    Debug::LogError("No object template named '" + name_ + "'");
    return nullptr;
  }
  // Built switched off, so that no component wakes before the whole copy stands.
  SceneObject* root = SceneObject::Create(name_ + "(Clone)", parent);
  root->SetActive(false);
  it->second(root);
  root->SetActive(true);
  return root;
}

}  // namespace kitchen
