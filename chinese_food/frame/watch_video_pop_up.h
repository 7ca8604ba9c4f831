#pragma once

#include <string>

#include "engine/engine.h"

namespace wok {

// The scene's broker for rewarded videos: remembers who asked, asks the host through the main
// camera's bridge and hands the reward back as the message "UnlockItem".
class WatchVideoPopUp : public gb::Component {
  GB_CLASS(WatchVideoPopUp, gb::Component)
 public:
  static inline gb::Static<gb::Ref<WatchVideoPopUp>> instance;

  std::string MenuItemName = "";
  bool bTestiranje = false;

  void Awake() override;
  void OnDestroy() override;

  void ShowPopUpWatchVideo(gb::SceneObject* senderGO);
  void ShowPopUpWatchVideo();
  static std::string GetFullPath(gb::SceneObject* go);
  void ButtonYesClicked();
  void ButtonNoClicked();
  void WatchVideo();
  void FinishWatchingVideo();
  void FinishWatchingVideoError();

 private:
  void ForgetRequest();
  // Who asked for the video in this scene: a reward unlocks only for it.
  gb::Ref<gb::SceneObject> requester_;
  bool requested_ = false;
};

}  // namespace wok
