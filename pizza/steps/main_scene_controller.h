#pragma once

#include <memory>

#include "engine/engine.h"
#include "pizza/data/characters.h"
#include "pizza/data/pizza.h"

namespace pizza {

// The order desk ("MainScene"): the title, the ringing phone with its hint, the customer who
// slides in with the recipe of the order in a cloud, and taking the order.
class MainSceneController : public gb::Component {
  GB_CLASS(MainSceneController, gb::Component)
 public:
  gb::Ref<gb::SceneObject> menuWithBtns;
  gb::Ref<gb::SceneObject> logo;
  gb::Ref<gb::SceneObject> ShineLogo;
  gb::Ref<gb::SceneObject> playBtn;
  gb::Ref<gb::SceneObject> soundBtn;
  // The phone: a button, an animator with the bool "ringing", the ringing audio source.
  gb::Ref<gb::SceneObject> phonepart1;
  gb::Ref<gb::SceneObject> phonepart2;
  gb::Ref<gb::SceneObject> character;
  std::shared_ptr<Characters> charsPrefabs;
  gb::Ref<gb::SceneObject> canvas;
  gb::Ref<gb::SceneObject> PosForPrefabInst;
  // Its child 1 holds the recipe text.
  gb::Ref<gb::SceneObject> orderDialogCloud;
  gb::Ref<gb::SceneObject> tutorialForPhone;
  // The order on display: an entry of the order catalogue itself.
  std::shared_ptr<Pizza> pizza;
  int counter = 6;
  gb::Vector3 startPosOfTut;
  bool tutorialDisabled = false;
  bool playClicked = false;

  // The entry steps.
  void Start() override;

  void BtnPlay();
  void PhoneTap();
  void TakeOrder();
  void startCourutineWaitFor3Sec();
  void startRingingPhone();
  void stopRingingPhone();
  void TakeRandomChar();
  void GetRandomOrder();

  // 2 s, then the phone rings, its button takes taps and the phone hint counts.
  gb::Sequence waitFor3Sec();
  // The phone hint: the hand pulses after the idle count, again and again.
  gb::Sequence wait7sec();
  // One frame, then the menu buttons slide in.
  gb::Sequence TitleIntro();
  // "WaitAndLOadNExT", then the dough step 2 s later.
  gb::Sequence WaitAndLoadNext();
  // The overlay covers the screen 1 s after the order is taken.
  gb::Sequence ShowTransitionAfterSec();

  // The customer an order desk visit shows: the draw `r` (from 0 to 2n - 3) halved, or the one
  // after `lastOne` when that repeats the previous customer.
  static int CustomerFromDraw(int r, int lastOne, const Characters& chars);

 private:
  void ToggleRinging();
  void SetPhoneSound(bool on);
  void SetPhoneButton(bool interactable);
  void Slide(gb::SceneObject* object, const char* sequence);
};

}  // namespace pizza
