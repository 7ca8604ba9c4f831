/*
 * Drives a dish scene from its table row: Start launches Opening, which prepares the scene behind
 * the curtain, opens it and ends in ReadyStep, and the button handlers then take the player out.
 * The controller's hooks are called at fixed points between these steps. Click blocking, the drag
 * gate and the back-key stack are shared with the rest of the game, so what one scene writes there
 * can still hold in the next.
 */
#include "chinese_food/dishes/shared/dish_scene.h"

#include "chinese_food/data/items_colors.h"
#include "chinese_food/frame/block_clicks_wok.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/escape_button_manager.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/level_transition_wok.h"
#include "chinese_food/frame/menu_manager_wok.h"
#include "chinese_food/frame/scroll_menu_drag_item.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/graphic.h"

namespace wok {

// Opening and LoadNextScene are started by their string names, so these entries must match the
// names passed to StartCoroutine.
GB_DEFINE_CLASS(DishScene) {
  GB_FIELD(phase);
  m.Method("ButtonHomeClicked", &DishScene::ButtonHomeClicked);
  m.Method("ButtonHomeYesClicked", &DishScene::ButtonHomeYesClicked);
  m.Method("ButtonHomeNoClicked", &DishScene::ButtonHomeNoClicked);
  m.Method("ButtonNextClicked", &DishScene::ButtonNextClicked);
  m.Method("NextPhase", &DishScene::NextPhase);
  m.Method("Opening", &DishScene::Opening);
  m.Method("LoadNextScene", &DishScene::LoadNextScene);
}

namespace dish {

void Block(bool block) {
  BlockClicks_wok::Block(block);
}

void UnblockAfterRealTime(float seconds) {
  BlockClicks_wok::BlockDelay(seconds, false);
}

void ShowScene() {
  if (LevelTransition_wok* t = LevelTransition_wok::Instance.get().get()) t->ShowScene();
}

void LoadScene(const std::string& scene) {
  if (LevelTransition_wok* t = LevelTransition_wok::Instance.get().get())
    t->HideSceneAndLoadNext(scene);
}

void TapActionOn(ItemAction* action) {
  if (!action) return;
  action->SetEnabled(true);
  action->bEnabled = true;
}

// Only negative values are replaced: -1 gives 1, while 0 stays 0 and 3 stays 3.
int ChosenColour() {
  return GameData::selectedColor < 0 ? 1 : GameData::selectedColor.get();
}

int ChosenFlavour() {
  return GameData::selectedFlavor < 0 ? 1 : GameData::selectedFlavor.get();
}

// The result tells whether the colour was found, not whether something was tinted: a null graphic
// with a valid colour still returns true.
bool Tint(gb::Graphic* graphic, const ItemsColors* colors, int index, std::string_view user) {
  if (!colors) {
    gb::Debug::LogWarning(std::string(user) + ": no colour list");
    return false;
  }
  const gb::Color* c = colors->At(index, user);
  if (!c) return false;
  if (graphic) graphic->color = *c;
  return true;
}

void SetActive(gb::Transform* t, bool active) {
  if (t) t->gameObject()->SetActive(active);
}

void SetActive(gb::Component* c, bool active) {
  if (c) c->gameObject()->SetActive(active);
}

}  // namespace dish

// The fallback is a static default row, so callers always get a valid reference; it has no waits
// and an empty next scene.
const DishSceneRow& DishScene::row() const {
  if (const DishSceneRow* r = DishSceneTable::Find(scene_)) return *r;
  static const DishSceneRow none;
  gb::Debug::LogError("DishScene: no row for the scene '" + scene_ + "'");
  return none;
}

// A non-null result implies that PopupAreYouSure is set, which is why the open and close methods
// use the pop-up without testing it again.
MenuManager_wok* DishScene::Menus() const {
  gb::Transform* p = PopupAreYouSure.get();
  gb::SceneObject* parent = p ? p->gameObject()->parent() : nullptr;
  gb::SceneObject* canvas = parent ? parent->parent() : nullptr;
  return canvas ? canvas->GetComponent<MenuManager_wok>() : nullptr;
}

void DishScene::OpenAreYouSure() {
  if (MenuManager_wok* m = Menus()) m->ShowPopUpMenu(PopupAreYouSure->gameObject());
}

void DishScene::CloseAreYouSure() {
  if (MenuManager_wok* m = Menus()) m->ClosePopUpMenu(PopupAreYouSure->gameObject());
}

void DishScene::StopLoopingSounds() {
  for (const std::string& s : row().loopingSounds) FrameCalls::StopSound(s);
}

void DishScene::ShowNext(bool show) {
  if (animButtonNext) animButtonNext->gameObject()->SetActive(show);
}

void DishScene::Start() {
  StartCoroutine("Opening");
}

gb::Sequence DishScene::Opening() {
  const DishSceneRow& r = row();
  Prepare();
  dish::Block(true);
  // The timer runs alongside the waits below, not after them. With 1 second here and waits of 1
  // and 1, clicks return at about the time the curtain opens, a second before the ready step, if
  // game time runs at normal speed.
  if (r.unblockAfterRealTime) dish::UnblockAfterRealTime(*r.unblockAfterRealTime);
  ShowNext(false);
  for (std::size_t i = 0; i < r.firstWaits.size(); ++i) {
    co_await gb::WaitForSeconds{r.firstWaits[i]};
    OnOpeningWait(static_cast<int>(i));
  }
  if (r.waitUntilUnpaused) {
    while (GlobalVariables_wok::bPauseGame) co_await gb::NextFrame{};
  }
  dish::ShowScene();
  if (r.backKeyWithCurtain) EscapeButtonManager::AddEscapeButonFunction("ButtonHomeClicked", "");
  if (r.secondWait) co_await gb::WaitForSeconds{*r.secondWait};
  ReadyStep();
}

// The unblocking and the back key depend on separate row fields. StretchAndCutDough, for one,
// unblocks by timer but still registers its back key here.
void DishScene::ReadyStep() {
  const DishSceneRow& r = row();
  if (!r.unblockAfterRealTime) dish::Block(false);
  if (r.readyHint) Tutorial::Show(0);
  if (!r.backKeyWithCurtain) EscapeButtonManager::AddEscapeButonFunction("ButtonHomeClicked", "");
  // An empty optional leaves the gate as the previous scene left it, which differs from writing a
  // value such as -1.
  if (r.readyGate) DragItem::OneItemEnabledNo = *r.readyGate;
  if (r.readyPickerDrag) ScrollMenuDragItem::bEnableDrag = *r.readyPickerDrag;
  if (SoundManager_wok* s = SoundManager_wok::Instance()) {
    for (const std::string& name : r.readyStopOnExit)
      if (gb::AudioSource* src = s->Source(name)) s->listStopSoundOnExit.push_back(src);
  }
  OnReady();
}

void DishScene::ButtonHomeClicked() {
  dish::Block(true);
  dish::UnblockAfterRealTime(0.5f);
  FrameCalls::PlayButtonClick();
  OpenAreYouSure();
  OnHome();
}

void DishScene::ButtonHomeYesClicked() {
  // The hook runs before the sounds stop and the gate is written, so a row's leaveGate overrides a
  // gate value set in OnLeave.
  OnLeave();
  StopLoopingSounds();
  if (row().leaveGate) DragItem::OneItemEnabledNo = *row().leaveGate;
  dish::Block(true);
  FrameCalls::PlayButtonClick();
  dish::LoadScene("HomeScene_wok");
  GlobalVariables_wok::ShowHomeNextInterstitial("home");
}

void DishScene::ButtonHomeNoClicked() {
  dish::Block(true);
  dish::UnblockAfterRealTime(0.5f);
  FrameCalls::PlayButtonClick();
  CloseAreYouSure();
  // Registers the action only when the stack is empty, so repeated No clicks do not pile up copies
  // of it.
  if (EscapeButtonManager::EscapeButonFunctionStack->empty())
    EscapeButtonManager::AddEscapeButonFunction("ButtonHomeClicked", "");
  OnNo();
}

void DishScene::ButtonNextClicked() {
  StopLoopingSounds();
  dish::Block(true);
  FrameCalls::PlayButtonClick();
  // Loading at once bypasses the coroutine, and with it OnLeave, the leaveGate write and the wait
  // for the end of the frame.
  if (row().nextAtOnce) {
    dish::LoadScene(row().next);
  } else {
    StartCoroutine("LoadNextScene");
  }
  GlobalVariables_wok::ShowHomeNextInterstitial("next");
}

gb::Sequence DishScene::LoadNextScene() {
  OnLeave();
  const DishSceneRow& r = row();
  if (r.leaveGate) DragItem::OneItemEnabledNo = *r.leaveGate;
  if (r.loadNextLogs) gb::Debug::Log("Load Next");
  // Lets the current frame finish before the load, so the rest of ButtonNextClicked, including its
  // interstitial call, runs first.
  co_await gb::WaitForEndOfFrame{};
  dish::LoadScene(r.next);
}

void DishScene::NextPhase(std::string /*step*/) {}

void DishScene::PlayParticles() {
  // Without particles this returns quietly, and CompletionStep still goes on to its sound.
  if (!psLevelCompleted) return;
  psLevelCompleted->gameObject()->SetActive(true);
  psLevelCompleted->Play();
}

void DishScene::CompletionStep() {
  ShowNext(true);
  PlayParticles();
  FrameCalls::PlaySound("ActionCompleted");
}

}  // namespace wok
