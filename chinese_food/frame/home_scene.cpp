/*
 * Runs the home screen: it shows the stored sound state, opens the scene through the transition,
 * and reacts to the Play and sound buttons. Play goes through a short coroutine before the next
 * scene is requested, while the sound button changes the shared switches, the sound service and
 * the saved preferences in one call. The sound service and the transition are each skipped when
 * absent.
 */
#include "chinese_food/frame/home_scene.h"

#include "chinese_food/frame/block_clicks_wok.h"
#include "chinese_food/frame/level_transition_wok.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/frame/wok_services.h"
#include "engine/ui/image.h"

namespace wok {

GB_DEFINE_CLASS(HomeScene) {
  m.Method("btnPlayClick", &HomeScene::btnPlayClick);
  m.Method("btnSoundClicked", &HomeScene::btnSoundClicked);
  m.Method("ExitGame", &HomeScene::ExitGame);
  m.Method("ButtonShopClicked", &HomeScene::ButtonShopClicked);
  m.Method("ButtonMoreGamesClicked", &HomeScene::ButtonMoreGamesClicked);
  m.Method("ButtonRateUsClicked", &HomeScene::ButtonRateUsClicked);
  m.Method("WaitToLoadNext", &HomeScene::WaitToLoadNext);
}

void HomeScene::Awake() {
  // A video reward still pending is dropped when the player reaches home.
  wok::ClearVideoRewardFlags();
  gb::Input::SetMultiTouchEnabled(false);
}

// The two pictures are opposites, so one call keeps them from both showing or both hiding.
void HomeScene::ShowSoundPictures(bool soundOn) {
  if (SoundOn) SoundOn->gameObject()->SetActive(soundOn);
  if (SoundOff) SoundOff->gameObject()->SetActive(!soundOn);
}

void HomeScene::Start() {
  ShowSoundPictures(SoundManager_wok::soundOn == 1);
  if (LevelTransition_wok* t = LevelTransition_wok::Instance.get()) t->ShowScene();
}

void HomeScene::btnPlayClick() {
  if (SoundManager_wok* s = SoundManager_wok::Instance()) s->Play_ButtonClick();
  StartCoroutine("WaitToLoadNext");
}

gb::Sequence HomeScene::WaitToLoadNext() {
  co_await gb::WaitForSeconds{0.1f};
  // Presses during the 0.1 s wait each start another copy of this sequence; stopping them here
  // leaves one load request.
  StopAllCoroutines();
  if (LevelTransition_wok* t = LevelTransition_wok::Instance.get())
    t->HideSceneAndLoadNext("SelectMiniGame");
  BlockClicks_wok::Block(true);
}

// Sound and music are flipped each from its own value, not set alike: sound 1 with music 0 becomes
// sound 0 with music 1.
void HomeScene::btnSoundClicked() {
  SoundManager_wok* s = SoundManager_wok::Instance();
  if (SoundManager_wok::soundOn == 1) {
    ShowSoundPictures(false);
    SoundManager_wok::soundOn = 0;
    if (s) s->MuteAllSounds();
  } else {
    ShowSoundPictures(true);
    SoundManager_wok::soundOn = 1;
    if (s) {
      s->UnmuteAllSounds();
      // The click comes after the unmute so that it can be heard; switching the sound off plays
      // none.
      s->Play_ButtonClick();
    }
  }
  if (SoundManager_wok::musicOn == 1) {
    if (s) s->Stop_Music();
    SoundManager_wok::musicOn = 0;
  } else {
    SoundManager_wok::musicOn = 1;
    if (s) s->Play_Music();
  }
  // Both values are written after both flips, so the new state is what a later start reads.
  gb::PlayerPrefs::SetInt("SoundOn", SoundManager_wok::soundOn);
  gb::PlayerPrefs::SetInt("MusicOn", SoundManager_wok::musicOn);
  gb::PlayerPrefs::Save();
  // Clicks are blocked at once and the release is left to BlockDelay, so a quick double press does
  // not flip the switches straight back.
  BlockClicks_wok::Block(true);
  BlockClicks_wok::BlockDelay(0.3f, false);
}

}  // namespace wok
