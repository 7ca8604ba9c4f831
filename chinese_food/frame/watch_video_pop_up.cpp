#include "chinese_food/frame/watch_video_pop_up.h"

GB_DEFINE_CLASS(WatchVideoPopUp) {
  m.Method("ShowPopUpWatchVideo",
           static_cast<void (WatchVideoPopUp::*)()>(&WatchVideoPopUp::ShowPopUpWatchVideo));
  m.Method("ButtonYesClicked", &WatchVideoPopUp::ButtonYesClicked);
  m.Method("ButtonNoClicked", &WatchVideoPopUp::ButtonNoClicked);
  m.Method("WatchVideo", &WatchVideoPopUp::WatchVideo);
  m.Method("FinishWatchingVideo", &WatchVideoPopUp::FinishWatchingVideo);
  m.Method("FinishWatchingVideoError", &WatchVideoPopUp::FinishWatchingVideoError);
}

void WatchVideoPopUp::Awake() {
  instance = this;
}
void WatchVideoPopUp::OnDestroy() {
  if (instance.get().get() == this) instance = nullptr;
}
void WatchVideoPopUp::ShowPopUpWatchVideo(gb::SceneObject* senderGO) {
  MenuItemName = GetFullPath(senderGO);
}
void WatchVideoPopUp::ShowPopUpWatchVideo() {
  MenuItemName = "";
}
std::string WatchVideoPopUp::GetFullPath(gb::SceneObject* go) {
  return go ? go->GetPath() : "";
}
void WatchVideoPopUp::ButtonYesClicked() {}
void WatchVideoPopUp::ButtonNoClicked() {
  MenuItemName = "";
}
void WatchVideoPopUp::WatchVideo() {}
void WatchVideoPopUp::FinishWatchingVideo() {
  MenuItemName = "";
}
void WatchVideoPopUp::FinishWatchingVideoError() {
  MenuItemName = "";
}
