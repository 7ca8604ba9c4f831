#pragma once

#include "engine/engine.h"

namespace gb {
class Image;
}

namespace wok {

class MenuManager_wok;

// The controller of "HomeScene_wok": Play, the sound button and the curtain opening.
class HomeScene : public gb::Component {
  GB_CLASS(HomeScene, gb::Component)
 public:
  gb::Ref<gb::Image> SoundOff;
  gb::Ref<gb::Image> SoundOn;
  gb::Ref<MenuManager_wok> menuManager;

  void Awake() override;
  void Start() override;

  void btnPlayClick();
  void btnSoundClicked();
  void ExitGame() {}
  void ButtonShopClicked() {}
  void ButtonMoreGamesClicked() {}
  void ButtonRateUsClicked() {}

  gb::Sequence WaitToLoadNext();

 private:
  void ShowSoundPictures(bool soundOn);
};

}  // namespace wok
