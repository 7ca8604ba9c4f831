/*
 * Runs a phase that is scored on a single tap. Start launches the Prepare coroutine, which fills
 * the scene, waits and starts the arrow sweep. From there either Done scores the tap or the bar's
 * time-out calls TimerExpired. Both routes end in MiniGameFailed or MiniGameDone, which keep the
 * toast up and leave the scene 3.8 s later.
 */
#include "kitchen/mini_games/mini_game_tap_when_its_done_manager.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "kitchen/data/global_variables.h"
#include "kitchen/frame/timer.h"
#include "kitchen/frame/toast.h"
#include "kitchen/mini_games/goal_progress_bar.h"
#include "kitchen/mini_games/mini_game_steps.h"

namespace kitchen {

using namespace gb;
using mini_game::StopEffect;

GB_DEFINE_CLASS(MiniGameTapWhenItsDoneManager) {
  m.Method("Done", &MiniGameTapWhenItsDoneManager::Done);
  m.Method("TimerExpired", &MiniGameTapWhenItsDoneManager::TimerExpired);
  m.Method("MiniGameFailed", &MiniGameTapWhenItsDoneManager::MiniGameFailed);
  m.Method("MiniGameDone", &MiniGameTapWhenItsDoneManager::MiniGameDone);
  GB_FIELD(done);
}

void MiniGameTapWhenItsDoneManager::Awake() {
  Instance = Ref<MiniGameTapWhenItsDoneManager>(this);
}

void MiniGameTapWhenItsDoneManager::Start() {
  StartCoroutine(Prepare());
}

Sequence MiniGameTapWhenItsDoneManager::Prepare() {
  mini_game::PhaseStart s = mini_game::BeginPhase();
  canvas = Ref<SceneObject>(s.canvas);
  if (canvas) {
    prefabHolder = Ref<SceneObject>(canvas->FindChild("PrefabHolder"));
    versionPrefabHolder = Ref<SceneObject>(canvas->FindChild("VersionPrefabHolder"));
  }
  // The time-out is class-wide and outlives the scene: only this scene's manager may hear it.
  Ref<MiniGameTapWhenItsDoneManager> self(this);
  GoalProgressBar::timeOut->RemoveAll();
  GoalProgressBar::timeOut->Add([self] {
    if (self) self->TimerExpired();
  });
  dish = s.dish;
  phase_ = s.phase;
  // Without a phase the coroutine ends here, so no sweep starts and nothing can time out.
  if (!phase_) co_return;
  versionPrefab =
      Ref<SceneObject>(phase_->gameVersionPrefab.Instantiate(versionPrefabHolder.get()));
  if (phase_->ingredient && !phase_->ingredient->prefabTapWhenItsDone.empty())
    prefab =
        Ref<SceneObject>(phase_->ingredient->prefabTapWhenItsDone.Instantiate(prefabHolder.get()));
  SceneObject* bar = canvas ? canvas->FindChild("ProgressBar") : nullptr;
  if (auto* goal = bar ? bar->GetComponent<GoalProgressBar>() : nullptr)
    goal->SetGoalValue(phase_->barPerfectGoal);

  // The goal is already set when this wait begins; sound, sweep and cooking animation then start
  // together.
  co_await WaitForSeconds{0.8f};
  mini_game::PlayEffect(phase_->soundEffect);
  GoalProgressBar::StartArrowBarMoving(phase_->timeLimit);
  SetCookingTrigger("Start");
}

// The animator sits two levels below the holder: the first child is the instantiated version
// prefab, and that one's first child cooks. A missing link makes the call do nothing.
void MiniGameTapWhenItsDoneManager::SetCookingTrigger(const std::string& trigger) {
  SceneObject* copy = versionPrefabHolder ? versionPrefabHolder->GetChild(0) : nullptr;
  SceneObject* cooking = copy ? copy->GetChild(0) : nullptr;
  if (Animator* a = cooking ? cooking->GetComponent<Animator>() : nullptr) a->SetTrigger(trigger);
}

void MiniGameTapWhenItsDoneManager::Done() {
  if (done) return;
  // Set before scoring, so a second tap can neither add a record nor schedule another exit.
  done = true;
  StopEffect();
  SetCookingTrigger("Stop");
  // Both values are shares of the sweep, and early and late taps count alike: stopping at 0.6 or
  // 0.9 with the goal at 0.75 deviates by 0.15.
  float at = GoalProgressBar::Stop();
  float goal = phase_ ? phase_->barPerfectGoal : 0;
  if (mini_game::ScoreAccuracy(std::fabs(at - goal), kLabel) == Quality::Failed)
    MiniGameFailed();
  else
    Timer::Schedule(this, 1, [this] { MiniGameDone(); });
}

// No tap was scored on this route, so the record and the toast are made here. The done flag stays
// false, and one later tap is still scored.
void MiniGameTapWhenItsDoneManager::TimerExpired() {
  StopEffect();
  quality = Quality::Failed;
  QualityManager::Append(Quality::Failed, kLabel);
  if (Toast* toast = Toast::Instance->get()) toast->Show(static_cast<int>(Quality::Failed));
  MiniGameFailed();
}

void MiniGameTapWhenItsDoneManager::MiniGameFailed() {
  StopEffect();
  Toast::Stay();
  mini_game::FailedRunAfter(this, 3.8f, canvas);
}

void MiniGameTapWhenItsDoneManager::MiniGameDone() {
  StopEffect();
  if (SceneObject* zone = canvas ? canvas->FindChild("TapZone") : nullptr) zone->SetActive(false);
  Toast::Stay();
  // Raised now, so that LoadCurrentPhase finds the following phase when the timer fires.
  GlobalVariables::creationPhaseIndex += 1;
  Ref<SceneObject> c = canvas;
  Timer::Schedule(this, 3.8f, [c] { mini_game::LoadCurrentPhase(c); });
}

}  // namespace kitchen
