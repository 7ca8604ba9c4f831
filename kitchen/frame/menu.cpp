/*
 * Opens and closes a panel through its animator and offers methods that animations call by name.
 * Awake has to run before the open state can change: until then there is no animator, IsOpen is
 * false and SetIsOpen does nothing.
 */
#include "kitchen/frame/menu.h"

#include "engine/ui/rect_transform.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(Menu) {
  m.Method("ResetObject", &Menu::ResetObject);
  m.Method("DisableObject", &Menu::DisableObject);
}

bool Menu::IsOpen() const {
  return _animtor && _animtor->GetBool("IsOpen");
}

void Menu::SetIsOpen(bool value) {
  if (_animtor) _animtor->SetBool("IsOpen", value);
}

void Menu::Awake() {
  _animtor = GetComponent<Animator>();
  if (auto* rect = GetComponent<RectTransform>()) {
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
  }
}

void Menu::ResetObject() {
  gameObject()->SetActive(false);
}

void Menu::DisableObject(std::string gameObjectName) {
  // An unknown name is ignored.
  if (SceneObject* o = SceneObject::Find(gameObjectName); o && o->activeSelf()) o->SetActive(false);
}

}  // namespace kitchen
