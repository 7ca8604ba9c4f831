/*
 * Handles the opening, Home and Next of a dish scene. Start runs Opening, which holds clicks back
 * until the curtain has had time to rise and then registers Home for the escape button. Home opens
 * a confirm pop-up; Yes and Next leave through the curtain, while No closes the pop-up and
 * restores the escape entry if needed. Each handler blocks clicks before it does anything else.
 */
#include "chinese_food/frame/dish_stand_in_scene.h"

#include "chinese_food/frame/block_clicks_wok.h"
#include "chinese_food/frame/escape_button_manager.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/frame/level_transition_wok.h"
#include "chinese_food/frame/menu_manager_wok.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/frame/tutorial.h"

namespace wok {

GB_DEFINE_CLASS(DishStandInScene) {
  m.Method("ButtonHomeClicked", &DishStandInScene::ButtonHomeClicked);
  m.Method("ButtonHomeYesClicked", &DishStandInScene::ButtonHomeYesClicked);
  m.Method("ButtonHomeNoClicked", &DishStandInScene::ButtonHomeNoClicked);
  m.Method("ButtonNextClicked", &DishStandInScene::ButtonNextClicked);
  m.Method("Opening", &DishStandInScene::Opening);
  m.Method("LoadNextScene", &DishStandInScene::LoadNextScene);
  GB_FIELD(nextScene);
}

namespace {
void Click() {
  if (SoundManager_wok* s = SoundManager_wok::Instance()) s->Play_ButtonClick();
}
LevelTransition_wok* Curtain() {
  return LevelTransition_wok::Instance.get();
}
}  // namespace

// The confirm pop-up lies two levels below the canvas that carries the manager.
MenuManager_wok* DishStandInScene::Menus() const {
  gb::Transform* p = PopupAreYouSure.get();
  gb::SceneObject* canvas =
      p && p->gameObject()->parent() ? p->gameObject()->parent()->parent() : nullptr;
  return canvas ? canvas->GetComponent<MenuManager_wok>() : nullptr;
}

void DishStandInScene::Start() {
  StartCoroutine("Opening");
}

gb::Sequence DishStandInScene::Opening() {
  BlockClicks_wok::Block(true);
  co_await gb::WaitForSeconds{0.5f};
  if (LevelTransition_wok* t = Curtain()) t->ShowScene();
  co_await gb::WaitForSeconds{0.5f};
  BlockClicks_wok::Block(false);
  Tutorial::Show(0);
  // Added last, so during the one-second opening the escape button has no Home entry from this
  // scene.
  EscapeButtonManager::AddEscapeButonFunction("ButtonHomeClicked", "");
}

void DishStandInScene::ButtonHomeClicked() {
  BlockClicks_wok::Block(true);
  BlockClicks_wok::BlockDelay(0.5f, false);
  Click();
  // The pop-up is dereferenced only after Menus has found a manager, which it cannot do when the
  // pop-up is unset.
  if (MenuManager_wok* m = Menus()) m->ShowPopUpMenu(PopupAreYouSure->gameObject());
}

void DishStandInScene::ButtonHomeYesClicked() {
  // No delayed unblocking here, unlike in the other Home handlers: the scene is being left, and a
  // second click must not start another change.
  BlockClicks_wok::Block(true);
  Click();
  if (LevelTransition_wok* t = Curtain()) t->HideSceneAndLoadNext("HomeScene_wok");
  GlobalVariables_wok::ShowHomeNextInterstitial("home");
}

void DishStandInScene::ButtonHomeNoClicked() {
  BlockClicks_wok::Block(true);
  BlockClicks_wok::BlockDelay(0.5f, false);
  Click();
  if (MenuManager_wok* m = Menus()) m->ClosePopUpMenu(PopupAreYouSure->gameObject());
  // Home is added again only when the stack is empty, so repeated use of No does not pile up
  // entries.
  if (EscapeButtonManager::EscapeButonFunctionStack->empty())
    EscapeButtonManager::AddEscapeButonFunction("ButtonHomeClicked", "");
}

void DishStandInScene::ButtonNextClicked() {
  BlockClicks_wok::Block(true);
  Click();
  // The coroutine waits for the end of the frame, so the interstitial call below runs before the
  // scene change starts.
  StartCoroutine("LoadNextScene");
  GlobalVariables_wok::ShowHomeNextInterstitial("next");
}

gb::Sequence DishStandInScene::LoadNextScene() {
  gb::Debug::Log("Load Next");
  co_await gb::WaitForEndOfFrame{};
  if (LevelTransition_wok* t = Curtain()) t->HideSceneAndLoadNext(nextScene);
}

}  // namespace wok
