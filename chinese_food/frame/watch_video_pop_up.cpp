/*
 * Keeps at most one pending request for a rewarded video and turns a finished video into the
 * message UnlockItem on the object that asked. A request is recorded as path, reference and flag
 * before the host is called. The finish, error and No paths end in ForgetRequest, so a second
 * finish finds no request to pay out. The Yes and No buttons also block clicks and close the
 * pop-up through the menu manager.
 */
#include "chinese_food/frame/watch_video_pop_up.h"

#include "chinese_food/frame/block_clicks_wok.h"
#include "chinese_food/frame/menu_manager_wok.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/frame/wok_services.h"

namespace wok {

GB_DEFINE_CLASS(WatchVideoPopUp) {
  m.Method("ShowPopUpWatchVideo",
           static_cast<void (WatchVideoPopUp::*)()>(&WatchVideoPopUp::ShowPopUpWatchVideo));
  m.Method("ButtonYesClicked", &WatchVideoPopUp::ButtonYesClicked);
  m.Method("ButtonNoClicked", &WatchVideoPopUp::ButtonNoClicked);
  m.Method("WatchVideo", &WatchVideoPopUp::WatchVideo);
  m.Method("FinishWatchingVideo", &WatchVideoPopUp::FinishWatchingVideo);
  m.Method("FinishWatchingVideoError", &WatchVideoPopUp::FinishWatchingVideoError);
  GB_FIELD(MenuItemName);
  GB_FIELD(bTestiranje);
}

void WatchVideoPopUp::Awake() {
  instance = this;
}

void WatchVideoPopUp::OnDestroy() {
  // Another pop-up may have registered itself in the meantime; clearing without this comparison
  // would drop that one.
  if (instance.get() == this) instance = nullptr;
}

void WatchVideoPopUp::ShowPopUpWatchVideo(gb::SceneObject* senderGO) {
  // The path is stored beside the reference so that FinishWatchingVideo can check that the object
  // still stands where it asked from.
  MenuItemName = GetFullPath(senderGO);
  requester_ = senderGO;
  requested_ = true;
  wok::CallVideo(22);
}

void WatchVideoPopUp::ShowPopUpWatchVideo() {
  // An empty path marks a request without a sender: FinishWatchingVideo then skips the path
  // comparison and relies on the camera reference alone.
  MenuItemName = "";
  requester_ = gb::MainCameraObject();
  requested_ = true;
  wok::CallVideo(22);
}

void WatchVideoPopUp::ForgetRequest() {
  MenuItemName = "";
  requester_ = nullptr;
  requested_ = false;
}

std::string WatchVideoPopUp::GetFullPath(gb::SceneObject* go) {
  if (!go) return "";
  std::string path = go->name();
  // Walks up to the root and puts each parent's name in front, so the result has no leading slash:
  // Picker under Menus under Canvas gives Canvas/Menus/Picker.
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
  ForgetRequest();
}

void WatchVideoPopUp::WatchVideo() {
  if (bTestiranje) {
    // The reward comes at once, to the main camera, as a video asked without a sender would.
    MenuItemName = "";
    requester_ = gb::MainCameraObject();
    requested_ = true;
    FinishWatchingVideo();
  } else {
    ShowPopUpWatchVideo();
  }
}

void WatchVideoPopUp::FinishWatchingVideo() {
  // A reward reaches only the object that asked for it in this scene (a request made in an
  // earlier scene must not unlock whatever this scene's camera offers).
  if (!requested_) {
    gb::Debug::Log(
        "WatchVideoPopUp: a watched video arrived but nobody in this scene asked for it; nothing "
        "is unlocked");
    ForgetRequest();
    return;
  }
  // With a stored path, an object that was moved, renamed or replaced by another of the same name
  // counts as gone, just as a destroyed one does.
  gb::SceneObject* target = requester_.get();
  // Anchored at the root: the whole path names the object.
  if (target && !MenuItemName.empty() && gb::SceneObject::Find("/" + MenuItemName) != target)
    target = nullptr;
  if (!target) {
    gb::Debug::Log("WatchVideoPopUp: the object that asked for the video is gone; nothing is unlocked");
    ForgetRequest();
    return;
  }
  target->SendMessage("UnlockItem", {}, gb::SendMessageOptions::RequireReceiver);
  if (SoundManager_wok* s = SoundManager_wok::Instance()) s->Play_Sound(s->Coins);
  ForgetRequest();
}

void WatchVideoPopUp::FinishWatchingVideoError() {
  if (MenuManager_wok* m = MenuManager_wok::Instance.get()) {
    m->ShowPopUpDialogTitleText("Video not available");
    m->ShowPopUpDialogCustomMessageText(
        "Video is not available at this moment. Thank you for understanding.");
  }
  ForgetRequest();
}

}  // namespace wok
