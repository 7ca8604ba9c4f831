/*
 * Scores one press and its release. Start fills the scene and sets the goal, Touch starts the
 * arrow, the animations and the sound, and TouchEnded stops the arrow and compares its place with
 * the goal. The result leads to MiniGameFailed or, 2 s later, to MiniGameDone, and both schedule
 * the exit. This manager does not listen for the bar's time-out, so holding too long is scored
 * only on release.
 */
#include "kitchen/mini_games/mini_game_touch_and_hold_manager.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "kitchen/frame/timer.h"
#include "kitchen/frame/toast.h"
#include "kitchen/mini_games/goal_progress_bar.h"
#include "kitchen/mini_games/mini_game_steps.h"
#include "kitchen/mini_games/tutorial_touch_and_hold.h"

namespace kitchen {

using namespace gb;
using mini_game::StopEffect;

GB_DEFINE_CLASS(MiniGameTouchAndHoldManager) {
  m.Method("Touch", &MiniGameTouchAndHoldManager::Touch);
  m.Method("TouchEnded", &MiniGameTouchAndHoldManager::TouchEnded);
  m.Method("MiniGameFailed", &MiniGameTouchAndHoldManager::MiniGameFailed);
  m.Method("MiniGameDone", &MiniGameTouchAndHoldManager::MiniGameDone);
}

void MiniGameTouchAndHoldManager::Start() {
  mini_game::PhaseStart s = mini_game::BeginPhase();
  canvas = Ref<SceneObject>(s.canvas);
  if (canvas) {
    SceneObject* zone = canvas->FindChild("TapZone");
    tapZone = Ref<Image>(zone ? zone->GetComponent<Image>() : nullptr);
    gameVersionHolder = Ref<SceneObject>(canvas->FindChild("VersionPrefabHolder"));
    prefabHolder = Ref<SceneObject>(canvas->FindChild("PrefabHolder"));
  }
  dish = s.dish;
  phase_ = s.phase;
  // The phase pointer stays null, which is why Touch and TouchEnded test it again.
  if (!phase_) return;
  gameVersion = Ref<SceneObject>(phase_->gameVersionPrefab.Instantiate(gameVersionHolder.get()));
  if (phase_->ingredient)
    prefab =
        Ref<SceneObject>(phase_->ingredient->prefabTouchAndHold.Instantiate(prefabHolder.get()));
  SceneObject* bar = canvas ? canvas->FindChild("ProgressBar") : nullptr;
  if (auto* goal = bar ? bar->GetComponent<GoalProgressBar>() : nullptr)
    goal->SetGoalValue(phase_->barPerfectGoal);
  // Until the tutorial has been done, it is handed this phase's version prefab as well.
  if (!TutorialTouchAndHold::done)
    if (TutorialTouchAndHold* help = TutorialTouchAndHold::Instance->get())
      help->InstantiateVersionPrefab(phase_->gameVersionPrefab);
}

void MiniGameTouchAndHoldManager::SetPrefabTrigger(const std::string& trigger) {
  if (Animator* a = prefab ? prefab->GetComponent<Animator>() : nullptr) a->SetTrigger(trigger);
}

void MiniGameTouchAndHoldManager::Touch() {
  SetPrefabTrigger("Start");
  if (phase_) GoalProgressBar::StartArrowBarMoving(phase_->timeLimit);
  // Only this press counts; its release still arrives.
  if (tapZone) tapZone->raycastTarget = false;
  // The holder's first child is the copy made in Start. Its animator is switched on only by the
  // press.
  SceneObject* dressing = gameVersionHolder ? gameVersionHolder->GetChild(0) : nullptr;
  if (Animator* a = dressing ? dressing->GetComponent<Animator>() : nullptr) a->SetEnabled(true);
  if (phase_) mini_game::PlayEffect(phase_->soundEffect);
}

void MiniGameTouchAndHoldManager::TouchEnded() {
  StopEffect();
  // A share of the time limit, not capped at 1: releasing after 1.2 s of 2 gives 0.6, and a sweep
  // that ran out gives slightly more than 1.
  float at = GoalProgressBar::Stop();
  SetPrefabTrigger("Stop");
  float goal = phase_ ? phase_->barPerfectGoal : 0;
  if (mini_game::ScoreAccuracy(std::fabs(at - goal), kLabel) == Quality::Failed)
    MiniGameFailed();
  else
    Timer::Schedule(this, 2, [this] { MiniGameDone(); });
}

void MiniGameTouchAndHoldManager::MiniGameFailed() {
  StopEffect();
  if (Toast* toast = Toast::Instance->get()) toast->Show(static_cast<int>(Quality::Failed));
  // Follows Show, so that the toast kept up is the failed one.
  Toast::Stay();
  mini_game::FailedRunAfter(this, 2.5f, canvas);
}

void MiniGameTouchAndHoldManager::MiniGameDone() {
  StopEffect();
  Toast::Stay();
  Ref<SceneObject> c = canvas;
  // LoadNextPhase advances the phase index when the scene is left, so this method must not raise
  // it too; doing both would skip a phase. After a good release the exit comes 2 + 2.5 = 4.5 s
  // later.
  Timer::Schedule(this, 2.5f, [c] { mini_game::LoadNextPhase(c); });
}

}  // namespace kitchen
