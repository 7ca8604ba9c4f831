#include "chinese_food/frame/watch_video_pop_up.h"

#include "chinese_food/frame/block_clicks_wok.h"
#include "chinese_food/frame/menu_manager_wok.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/frame/wok_services.h"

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
  if (instance.get() == this) instance = nullptr;
}

void WatchVideoPopUp::ShowPopUpWatchVideo(gb::SceneObject* senderGO) {
  MenuItemName = GetFullPath(senderGO);
  wok::CallVideo(22);
}

void WatchVideoPopUp::ShowPopUpWatchVideo() {
  MenuItemName = "";
  wok::CallVideo(22);
}

std::string WatchVideoPopUp::GetFullPath(gb::SceneObject* go) {
  if (!go) return "";
  std::string path = go->name();
  for (gb::SceneObject* p = go->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

void WatchVideoPopUp::ButtonYesClicked() {
  BlockClicks_wok::Block(true);
  BlockClicks_wok::BlockDelay(0.5f, false);
  SoundManager_wok* s = SoundManager_wok::Instance();
  if (s) s->Play_ButtonClick();
  WatchVideo();
  if ((s = SoundManager_wok::Instance())) s->Play_Sound(s->Locked);
  if (MenuManager_wok* m = MenuManager_wok::Instance.get()) m->ClosePopUpMenu(gameObject());
}

void WatchVideoPopUp::ButtonNoClicked() {
  BlockClicks_wok::Block(true);
  BlockClicks_wok::BlockDelay(0.5f, false);
  if (SoundManager_wok* s = SoundManager_wok::Instance()) s->Play_ButtonClick();
  if (MenuManager_wok* m = MenuManager_wok::Instance.get()) m->ClosePopUpMenu(gameObject());
  MenuItemName = "";
}

void WatchVideoPopUp::WatchVideo() {
  if (bTestiranje)
    FinishWatchingVideo();
  else
    ShowPopUpWatchVideo();
}

void WatchVideoPopUp::FinishWatchingVideo() {
  if (!MenuItemName.empty()) {
    // Anchored at the root: the whole path names the object.
    if (gb::SceneObject* target = gb::SceneObject::Find("/" + MenuItemName))
      target->SendMessage("UnlockItem", {}, gb::SendMessageOptions::RequireReceiver);
  } else if (gb::SceneObject* cam = gb::Engine::current()->mainCameraObject()) {
    cam->SendMessage("UnlockItem", {}, gb::SendMessageOptions::RequireReceiver);
  }
  if (SoundManager_wok* s = SoundManager_wok::Instance()) s->Play_Sound(s->Coins);
  MenuItemName = "";
}

void WatchVideoPopUp::FinishWatchingVideoError() {
  if (MenuManager_wok* m = MenuManager_wok::Instance.get()) {
    m->ShowPopUpDialogTitleText("Video not available");
    m->ShowPopUpDialogCustomMessageText(
        "Video is not available at this moment. Thank you for understanding.");
  }
  MenuItemName = "";
}
