/*
 * Runs an eating round from the curtain to the end menu as a chain of coroutines. The opening
 * leads to the tap to eat, whose handler starts the countdown and grants the eating permission.
 * The round ends through Win or the timeout, and the shared bRoundOver lets only the first of them
 * count. Home cuts across this chain: it parks bEnableEat in bEnableEatTmp and freezes the time
 * scale. No restores both after a second of real time, through handles that a new Home can cancel.
 */
#include "chinese_food/dishes/shared/eating_stage.h"

#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/escape_button_manager.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/game_timer.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/frame/menu_manager_wok.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/frame/tutorial.h"
#include "chinese_food/frame/wok_services.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace wok {

// Coroutines and back-key actions are started by these strings, so a renamed method needs the same
// change here and at each place that uses its name.
GB_DEFINE_CLASS(EatingStage) {
  GB_FIELD(bEnableEat);
  GB_FIELD(bEnableEatTmp);
  GB_FIELD(bRoundOver);
  GB_FIELD(bPopUpOpen);
  m.Method("ButtonTapToEatClicked", &EatingStage::ButtonTapToEatClicked);
  m.Method("ButtonReplayClicked", &EatingStage::ButtonReplayClicked);
  m.Method("ButtonBackClicked", &EatingStage::ButtonBackClicked);
  m.Method("FLPauseGame", &EatingStage::FLPauseGame);
  m.Method("ButtonUnpauseGameClicked", &EatingStage::ButtonUnpauseGameClicked);
  m.Method("CUnpause", &EatingStage::CUnpause);
  m.Method("Time10SecLeft", &EatingStage::Time10SecLeft);
  m.Method("OutOfTime", &EatingStage::OutOfTime);
  m.Method("WTapToEeat", &EatingStage::WTapToEeat);
  m.Method("WOutOfTime", &EatingStage::WOutOfTime);
  m.Method("LevelCompleted", &EatingStage::LevelCompleted);
  m.Method("CNextPhase", &EatingStage::CNextPhase);
}

namespace {
void Active(const gb::Ref<gb::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}
template <class T>
void ActiveOf(const gb::Ref<T>& c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
void ShowHolder(const gb::Ref<gb::Animator>& holder, bool show) {
  if (holder) holder->SetBool("bShow", show);
}
// The pop-up manager of a pop-up: on the canvas two levels above it.
MenuManager_wok* MenusOf(const gb::Ref<gb::SceneObject>& popUp) {
  gb::SceneObject* parent = popUp ? popUp->parent() : nullptr;
  gb::SceneObject* canvas = parent ? parent->parent() : nullptr;
  return canvas ? canvas->GetComponent<MenuManager_wok>() : nullptr;
}
}  // namespace

gb::Sequence EatingStage::Opening() {
  const DishSceneRow& r = row();
  if (r.pausePopUp) GlobalVariables_wok::OnPauseGame->Add(this, &EatingStage::FLPauseGame);
  if (PiecesGated() || r.tapToEatHiddenFirst) {
    if (PopupTapToEat) PopupTapToEat->Play("defHidden");
    // The pop-up stays active to the end of the frame so that its animator can take the hidden
    // state before the object is switched off.
    co_await gb::WaitForEndOfFrame{};
    ActiveOf(PopupTapToEat, false);
  }
  if (PiecesGated()) DragItem::OneItemEnabledNo = 0;
  Prepare();
  ShowNext(false);
  ActiveOf(animEndMenu, false);
  Active(ButtonReplay, false);
  dish::Block(true);
  for (float w : r.firstWaits) co_await gb::WaitForSeconds{w};
  dish::ShowScene();
  // The back key gets its action only once the curtain has been told to open; the same name is
  // used again when No has to refill the stack.
  EscapeButtonManager::AddEscapeButonFunction(r.eatingBackKey, "");
  if (r.secondWait) co_await gb::WaitForSeconds{*r.secondWait};
  dish::Block(false);
  if (SoundManager_wok* s = SoundManager_wok::Instance())
    if (s->TimerSound) s->listStopSoundOnExit.push_back(s->TimerSound);
  co_await StartCoroutine(LeadToTapToEat());
}

gb::Sequence EatingStage::LeadToTapToEat() {
  Tutorial::Show(0);
  co_await gb::WaitForSeconds{4.0f};
  Tutorial::Stop();
  ActiveOf(PopupTapToEat, true);
  if (PopupTapToEat) PopupTapToEat->Play("show");
}

// After either ending a request to switch eating on becomes off, whichever of the two flags
// receives it.
void EatingStage::SetEatEnabled(bool on) {
  on = on && !bRoundOver;
  if (bPopUpOpen) {
    bEnableEatTmp = on;
  } else {
    bEnableEat = on;
  }
}

void EatingStage::ButtonTapToEatClicked() {
  if (ButtonTapToEat) {
    // The button sits on the first child. Switching it off keeps a second tap from starting the
    // countdown sequence twice.
    if (gb::SceneObject* first = ButtonTapToEat->GetChild(0))
      if (auto* b = first->GetComponent<gb::Button>()) b->interactable = false;
  }
  FrameCalls::PlayButtonClick();
  dish::Block(true);
  dish::UnblockAfterRealTime(1.0f);
  StartCoroutine("WTapToEeat");
}

// The pieces are freed after 0.1 s, while the timer and the eating permission follow at 1.1 s,
// when the pop-up has had a second to fade out.
gb::Sequence EatingStage::WTapToEeat() {
  co_await gb::WaitForSeconds{0.1f};
  if (PopupTapToEat) PopupTapToEat->CrossFade("hide", 0.1f);
  if (PiecesGated()) DragItem::OneItemEnabledNo = 1;
  ShowHolder(animTimerAndReplayHolder, true);
  co_await gb::WaitForSeconds{1.0f};
  if (gameTimer) gameTimer->StartTimer();
  FrameCalls::PlaySound("TimerSound");
  SetEatEnabled(true);
  gb::Debug::Log("START");
  ActiveOf(PopupTapToEat, false);
  OnEatingStarted();
}

void EatingStage::Time10SecLeft() {
  if (animTimer) animTimer->Play("10sec");
}

void EatingStage::Win() {
  if (bRoundOver) return;
  // Set before anything else, so that a countdown ending during the win sequence finds the round
  // decided and WOutOfTime returns at once.
  bRoundOver = true;
  if (row().winLogs) {
    gb::Debug::Log("KRAJ");
    FrameCalls::StopAndPlaySound("ActionCompleted");
  }
  if (gameTimer) gameTimer->StopTimer();
  bEnableEat = false;
  StartCoroutine("LevelCompleted");
}

// Sprite 0 is the message for a lost round, 1 and 2 are for a win. An index past the end of the
// list keeps the current picture, but the end menu still opens.
void EatingStage::ShowEndMessage(int sprite) {
  if (imageEndMessage && sprite < static_cast<int>(endMessagesSprtes.size()))
    imageEndMessage->sprite = endMessagesSprtes[sprite];
  ActiveOf(animEndMenu, true);
}

gb::Sequence EatingStage::LevelCompleted() {
  OnWinShown();
  // The upper bound is exclusive, so this picks 1 or 2.
  ShowEndMessage(gb::Random::Range(1, 3));
  co_await StartCoroutine(WonEnding());
}

gb::Sequence EatingStage::WonEnding() {
  return EndMenu();
}

void EatingStage::OutOfTime() {
  StartCoroutine("WOutOfTime");
}

gb::Sequence EatingStage::WOutOfTime() {
  if (bRoundOver) co_return;
  bRoundOver = true;
  gb::Debug::Log("OUT OF TIME");
  bEnableEat = false;
  OnOutOfTime();
  FrameCalls::StopSound("TimerSound");
  FrameCalls::PlaySound("OutOfTimeSound");
  ShowEndMessage(0);
  co_await StartCoroutine(EndMenu());
}

// The holder slides out after 1 s and comes back at 2 s with the timer hidden and Replay in its
// place. The advert is requested at that same moment, between the two slides.
gb::Sequence EatingStage::EndMenu() {
  co_await gb::WaitForSeconds{1.0f};
  ShowHolder(animTimerAndReplayHolder, false);
  co_await gb::WaitForSeconds{1.0f};
  wok::CallShowAds();
  ShowHolder(animTimerAndReplayHolder, true);
  ShowNext(true);
  ActiveOf(animTimer, false);
  Active(ButtonReplay, true);
}

void EatingStage::ButtonReplayClicked() {
  FrameCalls::StopSound("TimerSound");
  FrameCalls::PlayButtonClick();
  FrameCalls::StopSound("OutOfTimeSound");
  // Replay loads the scene afresh instead of resetting the fields of this round.
  dish::LoadScene(row().scene);
  dish::Block(true);
  dish::UnblockAfterRealTime(1.0f);
}

void EatingStage::ButtonNextClicked() {
  StartCoroutine("CNextPhase");
}

gb::Sequence EatingStage::CNextPhase() {
  FrameCalls::PlayButtonClick();
  dish::Block(true);
  co_await gb::WaitForSeconds{0.1f};
  dish::LoadScene(row().next);
  GlobalVariables_wok::ShowHomeNextInterstitial("next");
  co_await gb::WaitForEndOfFrame{};
}

// Chooses what the next No will give back. Example: Home while eating stores true, and No
// schedules that true for 1 s later. If Home comes again after 0.6 s, bEnableEat is still false,
// so the pending true is taken over instead. With the pop-up already open the stored value is left
// alone, since bEnableEat is off by then.
void EatingStage::ButtonHomeClicked() {
  // What a No shortly before would still give back is kept, and its time-scale restore would
  // run behind this pop-up: both stop here.
  StopCoroutine(timeScaleRestore_);
  if (eatRestorePending_) {
    StopCoroutine(eatRestore_);
    eatRestorePending_ = false;
    bEnableEatTmp = eatRestoreValue_;
  } else if (!bPopUpOpen) {
    bEnableEatTmp = bEnableEat;
  }
  bEnableEat = false;
  bPopUpOpen = true;
  dish::Block(true);
  dish::UnblockAfterRealTime(0.5f);
  FrameCalls::PlayButtonClick();
  OpenAreYouSure();
  StartCoroutine(SetTimeScale(0, 0));
}

void EatingStage::ButtonHomeYesClicked() {
  StartCoroutine(SetTimeScale(1, 1));
  FrameCalls::StopSound("TimerSound");
  FrameCalls::PlayButtonClick();
  FrameCalls::StopSound("OutOfTimeSound");
  GlobalVariables_wok::ShowHomeNextInterstitial("home");
  dish::LoadScene("HomeScene_wok");
  dish::Block(true);
}

// The pop-up counts as closed at once, but time and permission return only after 1 s. Both handles
// are kept so that ButtonHomeClicked can stop them within that second.
void EatingStage::ButtonHomeNoClicked() {
  timeScaleRestore_ = StartCoroutine(SetTimeScale(1, 1));
  dish::Block(true);
  dish::UnblockAfterRealTime(0.5f);
  FrameCalls::PlayButtonClick();
  CloseAreYouSure();
  // Opening the pop-up with the back key uses up the scene's entry, while the Home button leaves
  // it in place. Adding one only to an empty stack covers both cases without a duplicate.
  if (EscapeButtonManager::EscapeButonFunctionStack->empty())
    EscapeButtonManager::AddEscapeButonFunction(row().eatingBackKey, "");
  bPopUpOpen = false;
  eatRestorePending_ = true;
  eatRestoreValue_ = bEnableEatTmp;
  eatRestore_ = StartCoroutine(CEnableEat(1, bEnableEatTmp));
}

void EatingStage::FLPauseGame() {
  // A pause outside the eating time, such as before the tap to eat or after an ending, shows no
  // pop-up.
  if (!bEnableEat) return;
  // Opened without a back-key entry: the pause pop-up is closed by its own button only.
  if (MenuManager_wok* m = MenusOf(PopUpPause)) m->ShowPopUpMenu(PopUpPause.get());
  GlobalVariables_wok::bPauseUI = true;
}

void EatingStage::ButtonUnpauseGameClicked() {
  FrameCalls::PlayButtonClick();
  if (MenuManager_wok* m = MenusOf(PopUpPause)) m->ClosePopUpMenu(PopUpPause.get());
  // A repeated tap starts the one-second wait over instead of leaving two unpauses running.
  StopCoroutine(unpause_);
  unpause_ = StartCoroutine(CUnpause());
}

gb::Sequence EatingStage::CUnpause() {
  co_await gb::WaitForSecondsRealtime{1.0f};
  GlobalVariables_wok::UnpauseGame(GlobalVariables_wok::PauseSource::UI);
}

gb::Sequence EatingStage::SetTimeScale(float timeScale, float waitTime) {
  // Real time is needed here: at time scale 0 a wait in game time would not end, and the scale
  // could not be brought back to 1.
  co_await gb::WaitForSecondsRealtime{waitTime};
  gb::Time::SetTimeScale(timeScale);
}

gb::Sequence EatingStage::CEnableEat(float waitTime, bool val) {
  co_await gb::WaitForSecondsRealtime{waitTime};
  eatRestorePending_ = false;
  // The round may have ended since the value was stored, so bRoundOver is checked again when the
  // wait is over.
  bEnableEat = val && !bRoundOver;
}

}  // namespace wok
