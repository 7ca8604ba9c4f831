/*
 * Opens the dish picker with input blocked, then turns a choice into a scene change. Start runs
 * the opening sequence, ScrollMenuButtonClicked records the choice and hands it to LoadNextScene,
 * and ButtonHomeClicked leaves for the home scene. Coroutines are started by name, so those names
 * must match the strings registered below.
 */
#include "chinese_food/frame/select_mini_game_scene.h"

#include "chinese_food/frame/block_clicks_wok.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/frame/level_transition_wok.h"
#include "chinese_food/frame/scroll_menu_drag_item.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "engine/animation/animator.h"

namespace wok {

GB_DEFINE_CLASS(SelectMiniGameScene) {
  m.Method("ScrollMenuButtonClicked", &SelectMiniGameScene::ScrollMenuButtonClicked);
  m.Method("ButtonHomeClicked", &SelectMiniGameScene::ButtonHomeClicked);
  m.Method("OpenDishSelection", &SelectMiniGameScene::OpenDishSelection);
  m.Method("LoadNextScene", &SelectMiniGameScene::LoadNextScene);
}

const char* SelectMiniGameScene::FirstScene(int btnNo) {
  static const char* const scenes[] = {"NoodlesMakingMachine", "SweetDumplingsDough",
                                       "FortuneCookieMixIngredients", "DimSumMakingMachine",
                                       "SpringRollsMixIngredients"};
  // An index outside 0 to 4 gives null, which LoadNextScene takes as nothing to load.
  return btnNo >= 0 && btnNo < 5 ? scenes[btnNo] : nullptr;
}

void SelectMiniGameScene::Awake() {
  gb::Input::SetMultiTouchEnabled(false);
}

void SelectMiniGameScene::Start() {
  StartCoroutine("OpenDishSelection");
}

// Input stays blocked for 0.3 + 1.8 = 2.1 seconds, with a sound after each wait. The sound manager
// is fetched anew after each wait and not held across it.
gb::Sequence SelectMiniGameScene::OpenDishSelection() {
  BlockClicks_wok::Block(true);
  if (LevelTransition_wok* t = LevelTransition_wok::Instance.get()) t->ShowScene();
  if (animScroll) animScroll->Play("openScroll");
  co_await gb::WaitForSeconds{0.3f};
  if (SoundManager_wok* s = SoundManager_wok::Instance()) s->StopAndPlay_Sound(s->ShowFreezer);
  co_await gb::WaitForSeconds{1.8f};
  if (SoundManager_wok* s = SoundManager_wok::Instance()) s->StopAndPlay_Sound(s->PopUpShow);
  BlockClicks_wok::Block(false);
}

void SelectMiniGameScene::ScrollMenuButtonClicked(int btnNo) {
  ScrollMenuDragItem::bEnableDrag = true;
  GameData::ResetAllImages();
  if (SoundManager_wok* s = SoundManager_wok::Instance()) s->Play_ButtonClick();
  // miniGame counts from 1 while btnNo counts from 0, so button 2 is stored as 3.
  GameData::miniGame = btnNo + 1;
  if (animScroll) animScroll->Play("closeScroll");
  StartCoroutine("LoadNextScene", btnNo);
}

gb::Sequence SelectMiniGameScene::LoadNextScene(int btnNo) {
  co_await gb::WaitForEndOfFrame{};
  const char* scene = FirstScene(btnNo);
  if (!scene) co_return;
  if (LevelTransition_wok* t = LevelTransition_wok::Instance.get()) t->HideSceneAndLoadNext(scene);
}

void SelectMiniGameScene::ButtonHomeClicked() {
  // Blocked with no matching release in this method, since the scene is being left.
  BlockClicks_wok::Block(true);
  if (SoundManager_wok* s = SoundManager_wok::Instance()) s->Play_ButtonClick();
  if (LevelTransition_wok* t = LevelTransition_wok::Instance.get())
    t->HideSceneAndLoadNext("HomeScene_wok");
  GlobalVariables_wok::ShowHomeNextInterstitial("home");
}

}  // namespace wok
