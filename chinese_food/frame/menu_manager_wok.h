#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace gb {
class CanvasGroup;
}

namespace wok {

// The pop-up manager on the root "Canvas" of every scene of the game: opens and closes the
// pop-ups, fills the message pop-up, registers the back-key entries of open pop-ups, runs the
// first-visit input hold of the home scene and offers the way back to the launcher.
class MenuManager_wok : public gb::Component {
  GB_CLASS(MenuManager_wok, gb::Component)
 public:
  static inline gb::Static<gb::Ref<MenuManager_wok>> Instance;
  static inline gb::Static<std::string> activeMenu{""};
  static inline gb::Static<bool> bFirstLoadMainScene{true};

  std::vector<gb::Ref<gb::SceneObject>> disabledObjects;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowPopUpMenu(gb::SceneObject* menu);
  void ClosePopUpMenu(gb::SceneObject* menu);
  void ClosePopUpMenuEsc(std::string menuName);
  void ShowPopUpMessage(std::string messageTitleText, std::string messageText);
  void ShowPopUpMessageTitleText(std::string messageTitleText);
  void ShowPopUpMessageCustomMessageText(std::string messageText);
  void ShowPopUpDialog(std::string messageTitleText, std::string messageText);
  void ShowPopUpDialogTitleText(std::string messageTitleText);
  void ShowPopUpDialogCustomMessageText(std::string messageText);
  void ShowMessage(std::string message);
  void LoadScene(std::string levelName);
  void LoadSceneAsync(std::string levelName);
  void EnableObject(gb::SceneObject* gameObject);
  void DisableObject(gb::SceneObject* gameObject);
  void btnClicked_PlaySound();
  void OpenPrivacyPolicyLink();
  void BackGame1();
  void LevelTransitionOn();
  void LevelTransitionOff();

  gb::Sequence ActivateAdFrame(gb::Ref<gb::SceneObject> menu);
  gb::Sequence FirstLoadHold();

 private:
  gb::CanvasGroup* Blocker();
  void SetText(const char* path, const std::string& value);
  gb::Ref<gb::CanvasGroup> BlockAll;
};

}  // namespace wok
