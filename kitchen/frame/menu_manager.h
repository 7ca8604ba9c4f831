#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace kitchen {

class Menu;

// The per-scene UI shell of the kitchen game on the object "Canvas" (not a singleton): panels and
// pop-ups, the message and yes/no pop-ups, the scene transitions, the coin offer for a video,
// the button sounds and the way back to the launcher. The objects it names are its own children.
class MenuManager : public gb::Component {
  GB_CLASS(MenuManager, gb::Component)
 public:
  using delegat = std::function<void()>;

  // The full-screen panel ShowMenu shows, and the last pop-up opened.
  gb::Ref<Menu> currentMenu;
  gb::Ref<Menu> currentPopUpMenu;
  // Switched off when the scene starts.
  std::vector<gb::Ref<gb::SceneObject>> disabledObjects;
  gb::Ref<gb::SceneObject> ratePopUp;
  gb::Ref<gb::SceneObject> crossPromotionInterstitial;
  static inline gb::Static<bool> justStarted{true};
  // The scene that was active when the last transition began its load.
  static inline gb::Static<std::string> lastScene;

  void Start() override;

  void ShowMenu(gb::SceneObject* menu);
  void CloseMenu(gb::SceneObject* menu);
  void ShowPopUpMenu(gb::SceneObject* menu);
  // Closes the pop-up: "IsOpen" off at once, the object off 1.3 s later ("HidePopUp").
  void ClosePopUpMenu(gb::SceneObject* menu);
  gb::Sequence HidePopUp(gb::SceneObject* menu);

  // The message pop-up. With an OK action its button's run-time listeners are replaced by it; OK
  // does not close the pop-up by itself.
  void ShowPopUpMessage(const std::string& title, const std::string& messageText, delegat okaction);
  void ShowPopUpMessage(const std::string& title, const std::string& messageText);
  void ShowPopUpMessageTitleText(const std::string& messageTitleText);
  // The yes/no pop-up; its buttons' run-time listeners are removed (and replaced by yes and no).
  void ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText);
  void ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText,
                       delegat yes, delegat no);
  void ShowVideoNotReadyPopUp();
  // 100 coins for a rewarded video, offered only while the host offers videos.
  void WatchVideoForCoins();

  void StartLoading();
  void ShowTransition();
  void BlackTransition();
  // The overlay "Transition", 1.3 s, then the load.
  void LoadSceneWithComingTransition(std::string sceneName);
  gb::Sequence LoadSceneWithComingTransitionC(std::string sceneName);
  // The overlay, 1 s, the router's interstitial, 0.3 s, then the load.
  void LoadSceneWithComingTransitionAndInterstitial(std::string sceneName);
  gb::Sequence LoadSceneWithComingTransitionAndInterstitialC(std::string sceneName);
  void LoadScene(std::string levelName);
  void LoadSceneAsync(std::string levelName);

  void EnableObject(gb::SceneObject* gameObject);
  void DisableObject(gb::SceneObject* gameObject);
  void RateNoThanks();
  // Leaves the kitchen game for the launcher.
  void BackGame1();

  void Play_ButtonClick();
  void PlayButtonClick();
  void PlayButtonClick2();
  void PlayButtonClick3();
  void Play_CashRegisterCloseSound();

 private:
  gb::SceneObject* Child(const std::string& path) const;
  void SetText(const std::string& path, const std::string& text) const;
};

}  // namespace kitchen
