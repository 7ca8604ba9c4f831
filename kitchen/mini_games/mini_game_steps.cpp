/*
 * Provides the steps that mini-game managers share as free functions: BeginPhase and
 * StartCountdown open a phase, a scoring function records and shows a quality, and SucceedAfter,
 * FailAfter or FailedRunAfter schedules the way out. The phase index, failed flag, countdown and
 * toast they work on are class-wide rather than held by a manager. Each scheduled exit ends in
 * LoadSceneThroughTransition, which does nothing without a canvas that has a MenuManager.
 */
#include "kitchen/mini_games/mini_game_steps.h"

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "kitchen/data/global_variables.h"
#include "kitchen/frame/menu_manager.h"
#include "kitchen/frame/sound_manager_chef.h"
#include "kitchen/frame/timer.h"
#include "kitchen/frame/toast.h"
#include "kitchen/mini_games/mini_game_timer.h"
#include "kitchen/result/end_screen_manager.h"

namespace kitchen::mini_game {

using namespace gb;

PhaseStart BeginPhase() {
  PhaseStart s;
  s.canvas = SceneObject::Find("Canvas");
  if (auto* instance = Toast::Instance->get()) instance->Reset();
  s.dish = GlobalVariables::dishInCreation;
  s.phase = GlobalVariables::CurrentPhase();
  return s;
}

void StartCountdown(float timeLimit, std::function<void()> handler) {
  MiniGameTimer::StartTimer(timeLimit);
  // The event is class-wide and outlives the scene: only this scene's manager may hear it.
  MiniGameTimer::timeOut->RemoveAll();
  MiniGameTimer::timeOut->Add(std::move(handler));
}

Quality ScoreTimeLeft(float timeLimit, const std::string& label) {
  Toast::Stay();
  // Stopping the countdown is also what yields the remaining time, so this must come before the
  // rule is applied.
  float remaining = MiniGameTimer::StopTimer();
  Quality quality = TimeLeftRule(remaining, timeLimit);
  QualityManager::Append(quality, label);
  // The quality's number selects the badge, so renumbering Quality would change what the toast
  // shows. FailAfter passes the number 1 directly and depends on the same numbering.
  if (auto* instance = Toast::Instance->get()) instance->Show(static_cast<int>(quality));
  return quality;
}

void LoadSceneThroughTransition(SceneObject* canvas, const std::string& sceneName) {
  if (!canvas) return;
  if (auto* menus = canvas->GetComponent<MenuManager>())
    menus->LoadSceneWithComingTransition(sceneName);
}

Quality ScoreAccuracy(float deviation, const std::string& label, float toastTime) {
  Quality quality = AccuracyRule(deviation);
  QualityManager::Append(quality, label);
  if (auto* instance = Toast::Instance->get()) instance->Show(static_cast<int>(quality), toastTime);
  return quality;
}

void PlayEffect(const std::shared_ptr<AudioClip>& clip) {
  if (!clip) return;
  if (SoundManager_chef* sound = SoundManager_chef::Instance()) sound->PlayEffect(clip);
}

void StopEffect() {
  if (SoundManager_chef* sound = SoundManager_chef::Instance()) sound->StopEffect();
}

void LoadCurrentPhase(Ref<SceneObject> canvas) {
  const DishCreationPhase* next = GlobalVariables::CurrentPhase();
  LoadSceneThroughTransition(canvas.get(), next ? next->sceneName : "EndGameScreen");
}

void LoadNextPhase(Ref<SceneObject> canvas) {
  // The index must advance before LoadCurrentPhase looks up the phase. Finishing index 1 of a
  // two-phase dish gives 2, where there is no phase, so "EndGameScreen" is loaded.
  GlobalVariables::creationPhaseIndex += 1;
  LoadCurrentPhase(canvas);
}

void SucceedAfter(Component* host, float wait, Ref<SceneObject> canvas) {
  // The index changes only when the callback runs, so during the wait CurrentPhase still returns
  // the finished phase.
  Timer::Schedule(host, wait, [canvas] { LoadNextPhase(canvas); });
}

void FailAfter(Component* host, float wait, Ref<SceneObject> canvas) {
  if (auto* instance = Toast::Instance->get()) instance->Show(1);
  Toast::Stay();
  // Set at once rather than in the callback, so the run already counts as failed during the wait;
  // FailedRunAfter sets it only at the end.
  EndScreenManager::failed = true;
  Timer::Schedule(host, wait,
                  [canvas] { LoadSceneThroughTransition(canvas.get(), "EndGameScreen"); });
}

void FailedRunAfter(Component* host, float wait, Ref<SceneObject> canvas) {
  Timer::Schedule(host, wait, [canvas] {
    EndScreenManager::failed = true;
    LoadSceneThroughTransition(canvas.get(), "EndGameScreen");
  });
}

Vector3 PointerWorldPosition(Vector2 screen, bool flatten) {
  Camera* camera = Camera::main();
  // Without a main camera the screen coordinates come back unconverted, with z 0.
  if (!camera) return {screen.x, screen.y, 0};
  Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 10});
  if (flatten) world.z = 0;
  return world;
}

bool WakeFirstRunHelp(const std::string& key, const std::function<void()>& show) {
  // Only the key's presence is tested, so the stored value does not matter here. An empty show
  // still stores the key and returns true.
  if (PlayerPrefs::HasKey(key)) return false;
  if (show) show();
  PlayerPrefs::SetString(key, "WK");
  PlayerPrefs::Save();
  return true;
}

void OpenHelpPopUp(Component* help, SceneObject* canvas, const std::string& popUp,
                   const std::string& exitButton, float delay, bool holdCountdown) {
  if (holdCountdown) Timer::Schedule(help, 0.05f, [] { MiniGameTimer::StopTimer(); });
  MenuManager* menus = canvas ? canvas->GetComponent<MenuManager>() : nullptr;
  if (!menus) return;
  Ref<MenuManager> owner(menus);
  Timer::Schedule(menus, delay, [owner, popUp, exitButton] {
    if (!owner) return;
    // The button is looked up when the pop-up opens, not when the call is made. With an empty name
    // or no such button, no listener is added and the pop-up is still shown.
    SceneObject* exit = exitButton.empty() ? nullptr : owner->gameObject()->FindChild(exitButton);
    if (Button* b = exit ? exit->GetComponent<Button>() : nullptr)
      b->onClick.AddListener([] { MiniGameTimer::UnPauseAndAddTime(1); });
    owner->ShowPopUpMenu(owner->gameObject()->FindChild(popUp));
  });
}

SceneObject* CopyIntoHelp(SceneObject* canvas, const std::string& holderPath,
                          const ObjectTemplate& prefab) {
  SceneObject* holder = canvas ? canvas->FindChild(holderPath) : nullptr;
  if (!holder) return nullptr;
  SceneObject* copy = prefab.Instantiate(holder);
  if (!copy) return nullptr;
  // DestroyImmediate is used so that the canvases are already gone when the copy is returned.
  for (Canvas* c : copy->GetComponentsInChildren<Canvas>(true)) DestroyImmediate(c);
  return copy;
}

}  // namespace kitchen::mini_game
