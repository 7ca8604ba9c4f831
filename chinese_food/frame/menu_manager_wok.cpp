#include "chinese_food/frame/menu_manager_wok.h"

GB_DEFINE_CLASS(MenuManager_wok) {
  m.Method("ShowPopUpMenu", &MenuManager_wok::ShowPopUpMenu);
  m.Method("ClosePopUpMenu", &MenuManager_wok::ClosePopUpMenu);
  m.Method("ClosePopUpMenuEsc", &MenuManager_wok::ClosePopUpMenuEsc);
  m.Method("ShowPopUpMessageTitleText", &MenuManager_wok::ShowPopUpMessageTitleText);
  m.Method("ShowPopUpMessageCustomMessageText",
           &MenuManager_wok::ShowPopUpMessageCustomMessageText);
  m.Method("ShowPopUpDialogTitleText", &MenuManager_wok::ShowPopUpDialogTitleText);
  m.Method("ShowPopUpDialogCustomMessageText", &MenuManager_wok::ShowPopUpDialogCustomMessageText);
  m.Method("ShowMessage", &MenuManager_wok::ShowMessage);
  m.Method("LoadScene", &MenuManager_wok::LoadScene);
  m.Method("LoadSceneAsync", &MenuManager_wok::LoadSceneAsync);
  m.Method("EnableObject", &MenuManager_wok::EnableObject);
  m.Method("DisableObject", &MenuManager_wok::DisableObject);
  m.Method("btnClicked_PlaySound", &MenuManager_wok::btnClicked_PlaySound);
  m.Method("OpenPrivacyPolicyLink", &MenuManager_wok::OpenPrivacyPolicyLink);
  m.Method("BackGame1", &MenuManager_wok::BackGame1);
  m.Method("LevelTransitionOn", &MenuManager_wok::LevelTransitionOn);
  m.Method("LevelTransitionOff", &MenuManager_wok::LevelTransitionOff);
  m.Method("ActivateAdFrame", &MenuManager_wok::ActivateAdFrame);
  m.Method("FirstLoadHold", &MenuManager_wok::FirstLoadHold);
}

void MenuManager_wok::Awake() {
  Instance = this;
}
void MenuManager_wok::Start() {}
void MenuManager_wok::OnDestroy() {
  if (Instance.get().get() == this) Instance = nullptr;
}
void MenuManager_wok::ShowPopUpMenu(gb::SceneObject*) {}
void MenuManager_wok::ClosePopUpMenu(gb::SceneObject*) {}
void MenuManager_wok::ClosePopUpMenuEsc(std::string) {}
void MenuManager_wok::ShowPopUpMessage(std::string, std::string) {}
void MenuManager_wok::ShowPopUpMessageTitleText(std::string) {}
void MenuManager_wok::ShowPopUpMessageCustomMessageText(std::string) {}
void MenuManager_wok::ShowPopUpDialog(std::string, std::string) {}
void MenuManager_wok::ShowPopUpDialogTitleText(std::string) {}
void MenuManager_wok::ShowPopUpDialogCustomMessageText(std::string) {}
void MenuManager_wok::ShowMessage(std::string message) {
  gb::Debug::Log(message);
}
void MenuManager_wok::LoadScene(std::string) {}
void MenuManager_wok::LoadSceneAsync(std::string) {}
void MenuManager_wok::EnableObject(gb::SceneObject*) {}
void MenuManager_wok::DisableObject(gb::SceneObject*) {}
void MenuManager_wok::btnClicked_PlaySound() {}
void MenuManager_wok::OpenPrivacyPolicyLink() {}
void MenuManager_wok::BackGame1() {}
void MenuManager_wok::LevelTransitionOn() {}
void MenuManager_wok::LevelTransitionOff() {}
gb::Sequence MenuManager_wok::ActivateAdFrame(gb::SceneObject*) {
  co_return;
}
gb::Sequence MenuManager_wok::FirstLoadHold() {
  co_return;
}
