/*
 * Turns open and close requests into animator triggers and blocks input from the request until
 * MenuOpened or MenuClosed is called. Those two must run when the animation ends, or the blocker
 * stays on.
 */
#include "chinese_food/frame/menu_wok.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace wok {

GB_DEFINE_CLASS(Menu_wok) {
  m.Method("OpenMenu", &Menu_wok::OpenMenu);
  m.Method("CloseMenu", &Menu_wok::CloseMenu);
  m.Method("MenuOpened", &Menu_wok::MenuOpened);
  m.Method("MenuClosed", &Menu_wok::MenuClosed);
  m.Method("ResetObject", &Menu_wok::ResetObject);
  m.Method("DisableObject", &Menu_wok::DisableObject);
}

void Menu_wok::Awake() {
  _animtor = GetComponent<gb::Animator>();
  if (auto* rt = GetComponent<gb::RectTransform>()) {
    // Zero offsets stretch the panel exactly over its anchor rectangle, whatever margins it was
    // saved with.
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
  }
}

void Menu_wok::Start() {
  if (gb::SceneObject* o = gb::SceneObject::Find("Canvas/BlockAll"))
    BlockAll = o->GetComponent<gb::CanvasGroup>();
}

void Menu_wok::SetBlock(bool block) {
  // OpenMenu can be called before Start has filled the reference, so it is looked up here on
  // demand.
  if (!BlockAll) {
    if (gb::SceneObject* o = gb::SceneObject::Find("BlockAll"))
      BlockAll = o->GetComponent<gb::CanvasGroup>();
  }
  if (BlockAll) BlockAll->blocksRaycasts = block;
}

void Menu_wok::OpenMenu() {
  if (_animtor) {
    _animtor->SetTrigger("tOpen");
    // A close trigger still pending from before would otherwise fire right after the opening.
    _animtor->ResetTrigger("tClose");
  }
  SetBlock(true);
}

void Menu_wok::CloseMenu() {
  if (_animtor) {
    _animtor->SetTrigger("tClose");
    _animtor->ResetTrigger("tOpen");
  }
  SetBlock(true);
}

void Menu_wok::MenuOpened() {
  SetBlock(false);
}

void Menu_wok::MenuClosed() {
  SetBlock(false);
  // Deactivating only now lets the close animation play to its end.
  gameObject()->SetActive(false);
}

void Menu_wok::ResetObject() {
  gameObject()->SetActive(false);
}

void Menu_wok::DisableObject(std::string gameObjectName) {
  if (gb::SceneObject* o = gb::SceneObject::Find(gameObjectName)) o->SetActive(false);
}

}  // namespace wok
