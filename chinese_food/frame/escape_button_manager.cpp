/*
 * Turns back-key presses into named messages taken from a stack that all instances share. A press
 * first discards close entries whose pop-up cannot be found, then sends the top entry to the main
 * camera, or to the parent of Canvas/Menus when it closes a pop-up. That press locks the key until
 * the DisableEsc coroutine or a scene load frees it.
 */
#include "chinese_food/frame/escape_button_manager.h"

namespace wok {

GB_DEFINE_CLASS(EscapeButtonManager) {
  m.Method("DisableEsc", &EscapeButtonManager::DisableEsc);
  GB_FIELD(EscapeButonFunctionStack);
  GB_FIELD(bDisableEsc);
}

void EscapeButtonManager::Start() {
  gb::DontDestroyOnLoad(gameObject());
}

void EscapeButtonManager::OnEnable() {
  sceneLoadedId_ = gb::SceneManager::sceneLoaded().Add(this, &EscapeButtonManager::OnSceneLoaded);
}

void EscapeButtonManager::OnDisable() {
  gb::SceneManager::sceneLoaded().Remove(sceneLoadedId_);
  sceneLoadedId_ = 0;
}

void EscapeButtonManager::OnSceneLoaded(gb::SceneInfo scene) {
  EscapeButonFunctionStack->clear();
  bDisableEsc = false;
  if (scene.name == "HomeScene_wok") AddEscapeButonFunction("ExitGame", "");
}

void EscapeButtonManager::AddEscapeButonFunction(std::string functionName,
                                                 std::string functionParam) {
  if (functionParam.empty())
    EscapeButonFunctionStack->push_back(functionName);
  else
    EscapeButonFunctionStack->push_back(functionName + "*" + functionParam);
}

void EscapeButtonManager::Update() {
  if (bDisableEsc || !gb::Input::GetKeyDown(gb::KeyCode::Escape)) return;
  gb::Debug::Log("Back pressed!");
  auto& stack = EscapeButonFunctionStack.get();
  // A close entry whose pop-up is gone would hold the top for good: drop it and look further.
  while (!stack.empty()) {
    const std::string& top = stack.back();
    std::size_t star = top.find('*');
    if (star == std::string::npos || top.substr(0, star) != "ClosePopUpMenuEsc") break;
    // Without a second star, find returns npos and the huge count makes substr run to the end:
    // ClosePopUpMenuEsc*PopUpShop has its star at index 17, which gives PopUpShop.
    std::string menu = top.substr(star + 1, top.find('*', star + 1) - star - 1);
    if (gb::SceneObject::Find(menu)) break;
    stack.pop_back();
  }
  // Leaves before the lock is set, so a press that found only stale entries does not block the
  // next one.
  if (stack.empty()) return;
  bDisableEsc = true;
  // A copy, because pop_back below destroys the element while its text is still to be sent.
  std::string top = stack.back();
  std::size_t star = top.find('*');
  gb::SceneObject* camera = gb::MainCameraObject();
  if (star != std::string::npos) {
    std::string name = top.substr(0, star);
    std::string param = top.substr(star + 1, top.find('*', star + 1) - star - 1);
    if (name == "ClosePopUpMenuEsc") {
      // The entry stays: closing the pop-up pops it.
      if (gb::SceneObject* menus = gb::SceneObject::Find("Canvas/Menus"))
        if (gb::SceneObject* root = menus->parent())
          root->SendMessage(name, param, gb::SendMessageOptions::DontRequireReceiver);
    } else {
      if (camera) camera->SendMessage(name, param, gb::SendMessageOptions::DontRequireReceiver);
      if (!stack.empty()) stack.pop_back();
    }
  } else {
    stack.pop_back();
    if (camera) camera->SendMessage(top, {}, gb::SendMessageOptions::DontRequireReceiver);
  }
  StartCoroutine("DisableEsc");
}

gb::Sequence EscapeButtonManager::DisableEsc() {
  // Counts game time, so the lock does not run out while the time scale is 0.
  co_await gb::WaitForSeconds{2.0f};
  bDisableEsc = false;
}

}  // namespace wok
