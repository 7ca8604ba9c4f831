/*
 * Runs a scene change as a timed sequence: the curtain closes, input is blocked, and a coroutine
 * loads the in-between scene once the wait is over and the game is not paused. The target's name
 * travels in the static nextLevelName, which the copy of this component in the in-between scene
 * reads in Awake. bLoadScene marks a change in progress and makes further requests drop out. The
 * animation events at the end hide the curtain and hand control back to the menus.
 */
#include "chinese_food/frame/level_transition_wok.h"

#include "chinese_food/frame/block_clicks_wok.h"
#include "chinese_food/frame/escape_button_manager.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/frame/menu_manager_wok.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

namespace wok {

GB_DEFINE_CLASS(LevelTransition_wok) {
  m.Method("HideSceneAndLoadNext", &LevelTransition_wok::HideSceneAndLoadNext);
  m.Method("ShowScene", &LevelTransition_wok::ShowScene);
  m.Method("HideAndShowSceneWithoutLoading", &LevelTransition_wok::HideAndShowSceneWithoutLoading);
  m.Method("AnimEventHideSceneAnimStarted", &LevelTransition_wok::AnimEventHideSceneAnimStarted);
  m.Method("AnimEventShowSceneAnimFinished", &LevelTransition_wok::AnimEventShowSceneAnimFinished);
  m.Method("LoadScene", &LevelTransition_wok::LoadScene);
  m.Method("WaitHideAndShowScene", &LevelTransition_wok::WaitHideAndShowScene);
  GB_FIELD(nextLevelName);
  GB_FIELD(bLoadScene);
}

namespace {
const char* kCurtain = "TransitionImageC";
}

// Prefers the object of the known animator and falls back to the child's name while no animator
// has been found.
gb::SceneObject* LevelTransition_wok::Curtain() const {
  if (anim) return anim->gameObject();
  return gameObject()->FindChild(kCurtain);
}

void LevelTransition_wok::Awake() {
  // In the in-between scene a waiting target is loaded at once. Returning here leaves Instance
  // with the kept object, and the duplicate check below is not reached.
  if (!nextLevelName.get().empty() &&
      gb::SceneManager::GetActiveScene().name == "TransitionScene_wok") {
    gb::SceneManager::LoadScene(nextLevelName.get());
    return;
  }
  if (Instance.get() && Instance.get() != this) {
    gb::Destroy(gameObject());
    return;
  }
  Instance = this;
}

void LevelTransition_wok::Start() {
  gb::DontDestroyOnLoad(gameObject());
  gb::SceneObject* curtain = gameObject()->FindChild(kCurtain);
  if (!curtain) return;
  anim = curtain->GetComponent<gb::Animator>();
  // The curtain stays inactive between changes, so each closing has to activate it first.
  curtain->SetActive(false);
  // Above the scene's own drawing.
  if (auto* r = curtain->GetComponent<gb::Renderer>()) {
    r->sortingLayerName = "UI";
    r->sortingOrder = 20;
  } else if (auto* c = curtain->GetComponentInParent<gb::Canvas>()) {
    c->sortingOrder = 20;
  }
}

void LevelTransition_wok::OnEnable() {
  sceneLoadedId_ = gb::SceneManager::sceneLoaded().Add(this, &LevelTransition_wok::OnSceneLoaded);
}

void LevelTransition_wok::OnDisable() {
  gb::SceneManager::sceneLoaded().Remove(sceneLoadedId_);
  sceneLoadedId_ = 0;
}

// Find does not return a hidden curtain, so this acts only when one is showing. It jumps straight
// to the closed state, so the new scene starts covered until ShowScene. The first home visit is
// exempt.
void LevelTransition_wok::OnSceneLoaded(gb::SceneInfo scene) {
  if (gb::SceneObject* curtain = gb::SceneObject::Find(kCurtain))
    anim = curtain->GetComponent<gb::Animator>();
  else
    return;
  if (scene.name == "HomeScene_wok" && MenuManager_wok::bFirstLoadMainScene) return;
  if (anim) {
    anim->SetBool("bClose", true);
    anim->Play("DefaultClosed");
  }
}

void LevelTransition_wok::HideSceneAndLoadNext(std::string levelName) {
  if (bLoadScene) return;
  GlobalVariables_wok::ClearAllPauseEvents();
  bLoadScene = true;
  nextLevelName = levelName;
  // Ends a close-and-open still waiting, which would otherwise open the curtain in the middle of
  // this change.
  StopAllCoroutines();
  BlockClicks_wok::Block(true);
  if (gb::SceneObject* curtain = Curtain()) curtain->SetActive(true);
  StartCoroutine("LoadScene", levelName);
  if (anim) anim->SetBool("bClose", true);
}

// Waits out a pause both before and after the 1.2 s, so a pause that begins during the wait also
// holds the load. bLoadScene is cleared just before loading, which lets the next request through.
// The target is taken from nextLevelName, not from the argument.
gb::Sequence LevelTransition_wok::LoadScene(std::string levelName) {
  while (GlobalVariables_wok::bPauseGame) co_await gb::WaitForEndOfFrame{};
  if (SoundManager_wok* s = SoundManager_wok::Instance()) s->StopActiveSoundsOnExitAndClearList();
  co_await gb::WaitForSeconds{1.2f};
  while (GlobalVariables_wok::bPauseGame) co_await gb::WaitForEndOfFrame{};
  bLoadScene = false;
  (void)levelName;
  gb::SceneManager::LoadScene("TransitionScene_wok");
}

void LevelTransition_wok::ShowScene() {
  if (!anim) {
    if (gb::SceneObject* curtain = gb::SceneObject::Find(kCurtain))
      anim = curtain->GetComponent<gb::Animator>();
  }
  if (anim) anim->SetBool("bClose", false);
}

// Closes the curtain over the current scene and opens it again two seconds later, leaving
// nextLevelName untouched.
void LevelTransition_wok::HideAndShowSceneWithoutLoading() {
  StopAllCoroutines();
  BlockClicks_wok::Block(true);
  if (gb::SceneObject* curtain = Curtain()) curtain->SetActive(true);
  if (anim) anim->SetBool("bClose", true);
  StartCoroutine("WaitHideAndShowScene");
}

gb::Sequence LevelTransition_wok::WaitHideAndShowScene() {
  co_await gb::WaitForSeconds{2.0f};
  if (anim) anim->SetBool("bClose", false);
  // The block is set again as the curtain starts to open and is lifted one second later, so taps
  // stay off during the opening.
  BlockClicks_wok::Block(true);
  BlockClicks_wok::BlockDelay(1, false);
}

void LevelTransition_wok::AnimEventHideSceneAnimStarted() {
  if (MenuManager_wok* m = MenuManager_wok::Instance.get()) m->LevelTransitionOn();
}

// Called when the opening animation has finished. A later home visit gets its back-button entry
// here; in the other cases, the first home visit included, the menu manager is told that the
// transition is over.
void LevelTransition_wok::AnimEventShowSceneAnimFinished() {
  if (gb::SceneObject* curtain = Curtain()) curtain->SetActive(false);
  if (gb::SceneManager::GetActiveScene().name == "HomeScene_wok" &&
      !MenuManager_wok::bFirstLoadMainScene) {
    EscapeButtonManager::AddEscapeButonFunction("CrosspromotionBackPressed", "");
  } else if (MenuManager_wok* m = MenuManager_wok::Instance.get()) {
    m->LevelTransitionOff();
  }
}

}  // namespace wok
