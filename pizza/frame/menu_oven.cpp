/*
 * Opens and closes a panel through its animator's bool; Awake must have found the animator first,
 * since without one SetIsOpen does nothing and IsOpen reports false.
 */
#include "pizza/frame/menu_oven.h"

#include "engine/animation/animator.h"
#include "engine/ui/rect_transform.h"

namespace pizza {

GB_DEFINE_CLASS(Menu_oven) {
  m.Method("ResetObject", &Menu_oven::ResetObject);
  m.Method("DisableObject", &Menu_oven::DisableObject);
}

void Menu_oven::Awake() {
  _animtor = GetComponent<gb::Animator>();
  if (auto* rt = GetComponent<gb::RectTransform>()) {
    // Zero offsets lay the panel's edges exactly on its anchors, whatever margins the scene gave
    // it.
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
  }
}

bool Menu_oven::IsOpen() const {
  return _animtor && _animtor->GetBool("IsOpen");
}

void Menu_oven::SetIsOpen(bool open) {
  if (_animtor) _animtor->SetBool("IsOpen", open);
}

void Menu_oven::ResetObject() {
  gameObject()->SetActive(false);
}

void Menu_oven::DisableObject(std::string gameObjectName) {
  gb::SceneObject* o = gb::SceneObject::Find(gameObjectName);
  if (o && o->activeSelf()) o->SetActive(false);
}

}  // namespace pizza
