#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace pizza {

class Menu_oven;

// The per-scene UI shell on the object "Canvas" of every pizza scene: panels and pop-ups, message
// texts, the Next handlers with their advert requests, the order desk's back key, the privacy
// link and the way back to the launcher.
class MenuManager_oven : public gb::Component {
  GB_CLASS(MenuManager_oven, gb::Component)
 public:
  gb::Ref<Menu_oven> currentMenu;
  gb::Ref<Menu_oven> currentPopUpMenu;
  // Switched off when the scene starts; the back key finds "exitpopup" among them.
  std::vector<gb::Ref<gb::SceneObject>> disabledObjects;
  gb::Ref<gb::SceneObject> crossPromotionInterstitial;
  bool popupactivated = false;
  bool pressed = false;

  void Start() override;
  // The order desk's back key, polled while it is held.
  void Update() override;

  void EnableObject(gb::SceneObject* gameObject);
  void DisableObject(gb::SceneObject* gameObject);
  void LoadScene(std::string levelName);
  void LoadSceneAsync(std::string levelName);
  void LoadNextScene();
  void LoadPrevScene();
  void GoToNext();
  void GoToNextWithoutInterstitial();
  void ShowMenu(gb::SceneObject* menu);
  void CloseMenu(gb::SceneObject* menu);
  void ShowPopUpMenu(gb::SceneObject* menu);
  void ClosePopUpMenu(gb::SceneObject* menu);
  void ClosePopUpAndNextLvl(gb::SceneObject* menu);
  void ClosePopUpA(gb::SceneObject* g);
  void ShowMessage(std::string message);
  void ShowPopUpMessage(std::string messageTitleText, std::string messageText);
  void ShowPopUpDialog(std::string dialogTitleText, std::string dialogMessageText);
  void ShowPopUpMessageTitleText(std::string messageTitleText);
  void ShowPopUpDialogTitleText(std::string dialogTitleText);
  void ShowPopUpMessageCustomMessageText(std::string messageText);
  void ShowPopUpDialogCustomMessageText(std::string dialogMessageText);
  void ShowStartInterstitial();
  void ShowExitInterstitial();
  void ShowHomeDialog();
  void ExitDialogBtnYes(gb::SceneObject* popUp);
  void EWatchVideo(gb::SceneObject* popUp);
  void QuitApp();
  void OpenPrivacyPolicyLink();
  // Leaves the pizza game for the launcher.
  void TurnGame2();
  void Next();
  void ReturnBackToScene() {}
  void NextBtnWin() {}
  void RestartLevel() {}
  void watchVideoYes() {}

  // "IsOpen" false at once, the pop-up switched off 1.2 s later.
  gb::Sequence HidePopUp(gb::SceneObject* menu);
  // The router's interstitial half a second after a Next.
  gb::Sequence ShowInterstitialSoon();
  // The back key is taken again 1.5 s after it acted.
  gb::Sequence ReleaseBackKey();

 private:
  void SetText(const char* path, const std::string& text);
};

}  // namespace pizza
