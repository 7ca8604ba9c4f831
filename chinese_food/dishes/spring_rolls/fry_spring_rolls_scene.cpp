/*
 * Runs the frying step from plugging in the cable to plating three rolls or offering a replay.
 * Step names arriving in NextPhase start coroutines, while Update advances heat and frying
 * progress on its own each unpaused frame. Full heat starts InsertInOil, which sets bFrying; a
 * click or full progress then starts FryingDone, which judges the rolls by the progress reached.
 * The button is locked at each switch and reopened only when a click makes sense. Pause events
 * freeze animators and bubbles, and the coroutines check the pause flag after their timed waits.
 */
#include "chinese_food/dishes/spring_rolls/fry_spring_rolls_scene.h"

#include "chinese_food/dishes/spring_rolls/raw_spring_roll.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/frame/menu_manager_wok.h"
#include "chinese_food/frame/tutorial.h"
#include "chinese_food/frame/wok_services.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace wok {

// StartCoroutine and the scene's buttons find these methods by string, so a renamed method needs
// the same change in its registration and in each string that names it.
GB_DEFINE_CLASS(FrySpringRollsScene) {
  GB_FIELD(springRollsColectedCount);
  GB_FIELD(bFrying);
  GB_FIELD(fryingSpeed);
  GB_FIELD(normalisedFryingTime);
  GB_FIELD(normalisedHeatingTime);
  GB_FIELD(bChangeImage);
  GB_FIELD(bFryerOn);
  m.Method("CNextPhase", &FrySpringRollsScene::CNextPhase);
  m.Method("ButtonFryerClicked", &FrySpringRollsScene::ButtonFryerClicked);
  m.Method("InsertInOil", &FrySpringRollsScene::InsertInOil);
  m.Method("FryingDone", &FrySpringRollsScene::FryingDone);
  m.Method("ChangeSpritesFried", &FrySpringRollsScene::ChangeSpritesFried);
  m.Method("ChangeSpritesBurned", &FrySpringRollsScene::ChangeSpritesBurned);
  m.Method("FLPauseGame", &FrySpringRollsScene::FLPauseGame);
  m.Method("PauseUI_ContinueGame", &FrySpringRollsScene::PauseUI_ContinueGame);
  m.Method("PauseFakeLoading_ContinueGame", &FrySpringRollsScene::PauseFakeLoading_ContinueGame);
  m.Method("ButtonUnpauseGameClicked", &FrySpringRollsScene::ButtonUnpauseGameClicked);
  m.Method("CUnpause", &FrySpringRollsScene::CUnpause);
  m.Method("ButtonReplayClicked", &FrySpringRollsScene::ButtonReplayClicked);
}

// Judges the progress at switch-off: 0.2 is undercooked, 0.5 fried and 0.8 burned. The burned test
// comes first, so the second test needs no upper bound.
FryingOutcome FryingOutcomeOf(float p) {
  if (p >= 0.75f) return FryingOutcome::Burned;
  if (static_cast<double>(p) > 0.3) return FryingOutcome::Fried;
  return FryingOutcome::Undercooked;
}

namespace {

// Holds a step, frame by frame, while the game is paused.
gb::Sequence WhilePaused() {
  while (GlobalVariables_wok::bPauseGame) co_await gb::NextFrame{};
}

// Switches the whole scene object, children included, and skips an unset reference. On, below,
// switches just the component and leaves its object active.
template <class T>
void Active(const gb::Ref<T>& c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
void Active(const gb::Ref<gb::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

template <class T>
void On(const gb::Ref<T>& c, bool on) {
  if (c) c->SetEnabled(on);
}

// Climbs two levels from the pop-up to the object carrying the menu manager. The result is null if
// the pop-up, either ancestor or the component is absent, so callers test it.
MenuManager_wok* MenusOf(gb::SceneObject* popUp) {
  gb::SceneObject* parent = popUp ? popUp->parent() : nullptr;
  gb::SceneObject* canvas = parent ? parent->parent() : nullptr;
  return canvas ? canvas->GetComponent<MenuManager_wok>() : nullptr;
}

}  // namespace

// The rolls' drag switch is static and outlives a scene reload, so it is cleared here; otherwise a
// replay could start with the rolls already draggable. The fryer button stays locked until the
// cable is in.
void FrySpringRollsScene::Prepare() {
  GlobalVariables_wok::OnPauseGame->Add(this, &FrySpringRollsScene::FLPauseGame);
  GlobalVariables_wok::OnUIContinueGame->Add(this, &FrySpringRollsScene::PauseUI_ContinueGame);
  GlobalVariables_wok::OnFLContinueGame->Add(this,
                                             &FrySpringRollsScene::PauseFakeLoading_ContinueGame);
  RawSpringRoll::bEnabled = false;
  Active(animEndMenu, false);
  if (ButtonFryer) ButtonFryer->interactable = false;
  Active(animTray, false);
}

// Only the first call does the work, handing every roll the full list of plate places.
void FrySpringRollsScene::OnOpeningWait(int i) {
  if (i != 0) return;
  for (auto& img : ImgRawSpringRolls)
    if (img)
      if (RawSpringRoll* r = img->gameObject()->GetComponent<RawSpringRoll>())
        r->TargetPoint = SpringRollsEndPos;
  // Speed 0 stops both indicators from running by themselves. Update places them instead, passing
  // heat or progress to Play as the normalised time.
  if (animTemperatureInd) animTemperatureInd->speed = 0;
  if (animProgress) animProgress->speed = 0;
}

void FrySpringRollsScene::NextPhase(std::string step) {
  if (step == "Plug") {
    StartCoroutine("CNextPhase", 1);
  } else if (step == "SpringRoll") {
    // RawSpringRoll reports "SpringRoll" as its step. Counting before comparing starts the ending
    // on exactly the third roll, and a further report would not start it again.
    if (++springRollsColectedCount == 3) StartCoroutine("CNextPhase", 10);
  }
}

// Step 1 follows the plug and step 10 the third plated roll; any other number ends without effect.
gb::Sequence FrySpringRollsScene::CNextPhase(int step) {
  if (step == 1) {
    Tutorial::Stop();
    if (!Cable) co_return;
    // The cable slides from wherever it stands to its parent's origin, where the socket is. At 2
    // per second t reaches 1 in about half a second.
    gb::Vector3 from = Cable->localPosition;
    float t = 0;
    co_await gb::NextFrame{};
    while (t < 1) {
      t += 2 * gb::Time::deltaTime();
      Cable->localPosition = gb::Vector3::Lerp(from, gb::Vector3::zero(), t);
      co_await gb::NextFrame{};
    }
    co_await gb::WaitForSeconds{0.1f};
    // If the wait ends during a pause, the next visible change is held until the pause lifts. The
    // same pair of lines guards the later waits.
    co_await StartCoroutine(WhilePaused());
    if (ButtonFryer) ButtonFryer->interactable = true;
    Tutorial::Show(1);
  } else if (step == 10) {
    // The half-second wait matches the length of the tray's EndAnim clip, so the net leaves after
    // the tray has finished its bounce.
    if (animTray) animTray->Play("EndAnim");
    co_await gb::WaitForSeconds{0.5f};
    co_await StartCoroutine(WhilePaused());
    if (animFryerNet) animFryerNet->Play("Hide", -1, 0);
    co_await gb::WaitForSeconds{1.0f};
    co_await StartCoroutine(WhilePaused());
    if (psLevelCompleted) {
      psLevelCompleted->gameObject()->SetActive(true);
      psLevelCompleted->Play();
    }
    FrameCalls::PlaySound("ActionCompleted");
    co_await gb::WaitForSeconds{2.0f};
    co_await StartCoroutine(WhilePaused());
    ShowNext(true);
  }
}

// Relies on child order under the button: child 0 is the "on" picture and child 1 the "off" one.
// The button is locked in both directions, so whoever wants another click must unlock it, as
// InsertInOil does.
void FrySpringRollsScene::Switch(bool on) {
  if (ButtonFryer) {
    gb::SceneObject* b = ButtonFryer->gameObject();
    if (gb::SceneObject* onPicture = b->GetChild(0)) onPicture->SetActive(on);
    if (gb::SceneObject* offPicture = b->GetChild(1)) offPicture->SetActive(!on);
    ButtonFryer->interactable = false;
  }
  bFryerOn = on;
}

void FrySpringRollsScene::StopBubbles() {
  for (auto* ps : {psFrying1.get(), psFrying2.get(), psFrying3.get()})
    if (ps) ps->Stop();
}

void FrySpringRollsScene::StopFryingSounds() {
  FrameCalls::StopSound("FryingSound");
  FrameCalls::StopSound("FryingSound2");
}

// The first click starts the heating. The button then stays locked until InsertInOil has set
// bFrying, so the second click finds frying under way and ends it through FryingDone.
void FrySpringRollsScene::ButtonFryerClicked() {
  if (!bFryerOn) {
    Switch(true);
    FrameCalls::PlaySound("OnOffSound");
    FrameCalls::PlaySound("FryingSound");
  } else {
    Switch(false);
    if (bFrying) StartCoroutine("FryingDone");
    StopBubbles();
    FrameCalls::PlaySound("OnOffSound");
    StopFryingSounds();
  }
  Tutorial::Stop();
}

void FrySpringRollsScene::Update() {
  if (GlobalVariables_wok::bPauseGame) return;
  const float dt = gb::Time::deltaTime();
  float& h = normalisedHeatingTime;
  // Heat rises by 0.2 a second, so it takes 5 s from cold. Once h reaches 1 this branch is closed
  // while the fryer is on, which keeps InsertInOil from being started twice.
  if (bFryerOn && h < 1) {
    if (animTemperatureInd) animTemperatureInd->Play("RiseTemperature", -1, h);
    h += 0.2f * dt;
    if (h >= 1) StartCoroutine("InsertInOil");
    // The bubbles build up with the heat: the first set appears after about 1.5 s and the second
    // after about 3.5 s. The third waits for the rolls to be in the oil.
    if (psFrying1 && !psFrying1->gameObject()->activeSelf() && h > 0.3f)
      psFrying1->gameObject()->SetActive(true);
    if (psFrying2 && !psFrying2->gameObject()->activeSelf() && h > 0.7f)
      psFrying2->gameObject()->SetActive(true);
  } else if (!bFryerOn && h > 0) {
    // Cooling runs at half the heating rate, 10 s from full heat, and is held at 0 so the
    // indicator never gets a negative time.
    h = gb::Mathf::Max(0.0f, h - 0.1f * dt);
    if (animTemperatureInd) animTemperatureInd->Play("RiseTemperature", -1, h);
  }
  if (!bFrying) return;
  float& p = normalisedFryingTime;
  // With the default speed of 0.1 the rolls turn golden after about 3 s, burn after 7.5 s and are
  // taken out after 10 s.
  p += dt * fryingSpeed;
  if (animProgress) animProgress->Play("FryingProgress", -1, p);
  // bChangeImage works as a latch so each colour change starts once. It is set at 0.3 and cleared
  // at 0.75; after that the first test fails on p and the second on the flag.
  if (!bChangeImage && p >= 0.3f && p < 0.75f) {
    bChangeImage = true;
    StartCoroutine("ChangeSpritesFried");
    Tutorial::Show(2);
  } else if (bChangeImage && p >= 0.75f) {
    bChangeImage = false;
    StartCoroutine("ChangeSpritesBurned");
  }
  // The player never switched off, so the fryer does it. FryingDone clears bFrying, which keeps
  // this block from running again.
  if (p >= 1) {
    Switch(false);
    StartCoroutine("FryingDone");
    StopBubbles();
    gb::Debug::Log("BURNED");
  }
}

gb::Sequence FrySpringRollsScene::InsertInOil() {
  if (ButtonFryer) ButtonFryer->interactable = false;
  co_await gb::WaitForSeconds{1.0f};
  co_await StartCoroutine(WhilePaused());
  if (animFryerNet) animFryerNet->Play("Show", -1, 0);
  // The net's Show clip lasts 1.5 s, so the rolls are down in the oil before frying begins to
  // count.
  co_await gb::WaitForSeconds{2.0f};
  co_await StartCoroutine(WhilePaused());
  // Set before the button is unlocked: a click arriving with bFrying false would switch the fryer
  // off without starting FryingDone.
  bFrying = true;
  if (ButtonFryer) ButtonFryer->interactable = true;
  if (psFrying3) psFrying3->gameObject()->SetActive(true);
  FrameCalls::PlaySound("FryingSound2");
}

gb::Sequence FrySpringRollsScene::ChangeSpritesFried() {
  for (auto& f : ImgFriedSpringRolls)
    if (f) {
      // The fried pictures start fully transparent so they don't flash up before the half-second
      // crossfade.
      f->gameObject()->SetActive(true);
      f->color = gb::Color(1, 1, 1, 0);
    }
  float t = 0;
  while (t < 1) {
    t += 2 * gb::Time::deltaTime();
    for (auto& f : ImgFriedSpringRolls)
      if (f) f->color = gb::Color(1, 1, 1, t);
    for (auto& r : ImgRawSpringRolls)
      if (r) r->color = gb::Color(1, 1, 1, 1 - t);
    co_await gb::NextFrame{};
  }
  co_await gb::NextFrame{};
  // Only the image component is switched off. The fried picture is a child of the raw roll's
  // object, so deactivating that object would hide both.
  for (auto& r : ImgRawSpringRolls)
    if (r) r->SetEnabled(false);
  // The last step can carry t past 1, for example from 0.99 to 1.02, so the exact end colour is
  // set here.
  for (auto& f : ImgFriedSpringRolls)
    if (f) f->color = gb::Color::white();
}

// Only the fried pictures are tinted, because the raw ones were switched off by
// ChangeSpritesFried.
gb::Sequence FrySpringRollsScene::ChangeSpritesBurned() {
  float t = 0;
  while (t < 1) {
    t += 2 * gb::Time::deltaTime();
    for (auto& f : ImgFriedSpringRolls)
      if (f) f->color = gb::Color::Lerp(gb::Color::white(), BurnedColor, t);
    co_await gb::NextFrame{};
  }
  co_await gb::NextFrame{};
  for (auto& f : ImgFriedSpringRolls)
    if (f) f->color = BurnedColor;
}

gb::Sequence FrySpringRollsScene::FryingDone() {
  On(animProgress, false);
  // Cleared before the first wait so Update stops adding to the progress. The value at switch-off
  // is therefore the one judged below, two seconds or more later.
  bFrying = false;
  if (ButtonFryer) ButtonFryer->interactable = false;
  co_await gb::WaitForSeconds{1.0f};
  co_await StartCoroutine(WhilePaused());
  if (animFryerNet) animFryerNet->Play("Remove", -1, 0);
  co_await gb::WaitForSeconds{1.0f};
  co_await StartCoroutine(WhilePaused());
  Active(animTray, true);
  // Message 0 is the failure picture and the success pictures start at 1. If the list is too
  // short, the panel still opens with its previous picture.
  auto endPanel = [this](int message) {
    Active(animEndMenu, true);
    if (animEndMenu) animEndMenu->Play("default");
    if (imageEndMessage && message < static_cast<int>(endMessagesSprtes.size()))
      imageEndMessage->sprite = endMessagesSprtes[message];
  };
  // The two buttons are set after ShowNext so that Replay ends up visible and Next hidden inside
  // the holder they share.
  auto replayOnly = [this] {
    ShowNext(true);
    Active(ButtonReplay, true);
    Active(ButtonNext, false);
  };
  switch (FryingOutcomeOf(normalisedFryingTime)) {
    case FryingOutcome::Fried:
      FrameCalls::PlaySound("ActionCompleted");
      if (animTray) animTray->Play("ShowTray2");
      // By now the net has finished rising, as its Remove clip takes 1 s. Each roll is prepared
      // here before bEnabled lets the player drag it.
      for (auto& img : ImgRawSpringRolls)
        if (img)
          if (RawSpringRoll* r = img->gameObject()->GetComponent<RawSpringRoll>())
            r->SetFryerStartPostionAndScale();
      RawSpringRoll::bEnabled = true;
      endPanel(gb::Random::Range(1, 3));
      Tutorial::Show(3);
      co_await gb::WaitForSeconds{2.5f};
      co_await StartCoroutine(WhilePaused());
      Active(animEndMenu, false);
      CallShowAds();
      break;
    case FryingOutcome::Burned:
      FrameCalls::PlaySound("ActionFailedSound");
      // Rolls left in until progress 1 get here through Update, which doesn't stop the sounds.
      // Undercooked rolls can only come from a click, and ButtonFryerClicked has already stopped
      // them.
      StopFryingSounds();
      Tutorial::Stop();
      endPanel(0);
      gb::Debug::Log("ZAGORELO");
      co_await gb::WaitForSeconds{2.5f};
      co_await StartCoroutine(WhilePaused());
      Active(animEndMenu, false);
      replayOnly();
      Tutorial::Show(4);
      CallShowAds();
      break;
    case FryingOutcome::Undercooked:
      FrameCalls::PlaySound("ActionFailedSound");
      endPanel(0);
      gb::Debug::Log("NIJE PECENO");
      co_await gb::WaitForSeconds{2.5f};
      co_await StartCoroutine(WhilePaused());
      Active(animEndMenu, false);
      replayOnly();
      CallShowAds();
      break;
  }
}

void FrySpringRollsScene::AnimationsOn(bool on) {
  On(animButtonNext, on);
  On(animFryerNet, on);
  On(animTemperatureInd, on);
  On(animProgress, on);
  On(animEndMenu, on);
  On(animTray, on);
  for (auto* ps : {psFrying1.get(), psFrying2.get(), psFrying3.get()}) {
    if (!ps) continue;
    // Only playing bubbles are paused and only paused ones resumed, so a set that has not started
    // yet is not set off by a pause.
    if (!on && ps->isPlaying()) ps->Pause();
    if (on && ps->isPaused()) ps->Play();
  }
  if (Tutorial* t = Tutorial::Instance.get().get()) {
    On(t->animTutorial, on);
    On(t->animTutorialHolder, on);
  }
}

// A pause that hits during frying also opens the pause pop-up, unless a UI pause is already on, so
// that the player resumes frying by choice.
void FrySpringRollsScene::FLPauseGame() {
  AnimationsOn(false);
  if (bFrying && !GlobalVariables_wok::bPauseUI) {
    if (MenuManager_wok* m = MenusOf(PopUpPause.get())) m->ShowPopUpMenu(PopUpPause.get());
    GlobalVariables_wok::bPauseUI = true;
  }
}

// The two continue handlers divide the work by bFrying: during frying this one restarts the
// animations, and at other times the one below does.
void FrySpringRollsScene::PauseUI_ContinueGame() {
  if (bFrying) AnimationsOn(true);
}

void FrySpringRollsScene::PauseFakeLoading_ContinueGame() {
  if (!bFrying) AnimationsOn(true);
}

void FrySpringRollsScene::ButtonUnpauseGameClicked() {
  FrameCalls::PlayButtonClick();
  if (MenuManager_wok* m = MenusOf(PopUpPause.get())) m->ClosePopUpMenu(PopUpPause.get());
  // Stopping the earlier wait means repeated clicks restart the one-second delay instead of
  // queuing several unpauses.
  StopCoroutine(unpause_);
  unpause_ = StartCoroutine(CUnpause());
}

gb::Sequence FrySpringRollsScene::CUnpause() {
  // Real time keeps this delay independent of the game's time scale.
  co_await gb::WaitForSecondsRealtime{1.0f};
  GlobalVariables_wok::UnpauseGame(GlobalVariables_wok::PauseSource::UI);
}

// Loads this same scene again, so the counters and progress start over with a new scene object.
void FrySpringRollsScene::ButtonReplayClicked() {
  Tutorial::Stop();
  dish::Block(true);
  dish::LoadScene("FrySpringRolls");
  FrameCalls::PlayButtonClick();
}

}  // namespace wok
