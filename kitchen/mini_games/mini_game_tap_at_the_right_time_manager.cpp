/*
 * Plays a phase as a series of turns in which one tap stops a moving arrow and is scored by its
 * distance from the goal. Start sets the goal and the turn count and opens the first turn through
 * StartMiniGame. Tapped closes the turn and picks one of three ways on: the failure path,
 * MiniGameDone, or a delayed StartMiniGame. The tap zone is hidden from the tap until the next
 * turn shows it again.
 */
#include "kitchen/mini_games/mini_game_tap_at_the_right_time_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "kitchen/frame/menu_manager.h"
#include "kitchen/frame/sound_manager_chef.h"
#include "kitchen/frame/timer.h"
#include "kitchen/frame/toast.h"
#include "kitchen/mini_games/goal_progress_bar.h"
#include "kitchen/mini_games/mini_game_steps.h"
#include "kitchen/result/end_screen_manager.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(MiniGameTapAtTheRightTimeManager) {
  m.Method("StartMiniGame", &MiniGameTapAtTheRightTimeManager::StartMiniGame);
  m.Method("Tapped", &MiniGameTapAtTheRightTimeManager::Tapped);
  m.Method("MiniGameDone", &MiniGameTapAtTheRightTimeManager::MiniGameDone);
  GB_FIELD(amountToDo);
}

SceneObject* MiniGameTapAtTheRightTimeManager::TapZone() const {
  return canvas ? canvas->FindChild("TapZone") : nullptr;
}

void MiniGameTapAtTheRightTimeManager::Start() {
  mini_game::PhaseStart s = mini_game::BeginPhase();
  canvas = Ref<SceneObject>(s.canvas);
  if (!prefabHolder && canvas) prefabHolder = Ref<SceneObject>(canvas->FindChild("PrefabHolder"));
  if (!progressBar && canvas) progressBar = Ref<SceneObject>(canvas->FindChild("ProgressBar"));
  currentlyMaking = s.dish;
  phase = s.phase;
  if (!phase) return;
  if (auto* bar = progressBar ? progressBar->GetComponent<GoalProgressBar>() : nullptr)
    bar->SetGoalValue(phase->barPerfectGoal);
  StartMiniGame();
  // At least one turn is played: an amount of 0 becomes 1, while 3 stays 3.
  amountToDo = std::max(1, phase->ingredientAmount);
}

void MiniGameTapAtTheRightTimeManager::StartMiniGame() {
  if (!phase) return;
  if (SceneObject* zone = TapZone()) zone->SetActive(true);
  GoalProgressBar::StartArrowBarMoving(phase->timeLimit);
  if (Toast* toast = Toast::Instance->get()) toast->Reset();
  if (!prefabHolder) return;
  std::vector<SceneObject*> old = prefabHolder->children();
  // The loop runs over a copy of the child list, so removing children cannot disturb it. Old
  // copies have to go because Tapped animates child 0 of the holder.
  for (auto it = old.rbegin(); it != old.rend(); ++it) Destroy(*it);
  if (phase->ingredient) phase->ingredient->prefabTapAtTheRightTime.Instantiate(prefabHolder.get());
}

void MiniGameTapAtTheRightTimeManager::Tapped() {
  if (SceneObject* zone = TapZone()) zone->SetActive(false);
  amountToDo -= 1;
  float at = GoalProgressBar::Stop();
  SceneObject* action = prefabHolder ? prefabHolder->GetChild(0) : nullptr;
  if (Animator* a = action ? action->GetComponent<Animator>() : nullptr) a->SetTrigger("Start");
  if (SoundManager_chef* sound = SoundManager_chef::Instance()) sound->Play_EggBreak();
  float goal = phase ? phase->barPerfectGoal : 0;
  // The distance is unsigned, so early and late taps cost the same: with a goal of 0.5, stops at
  // 0.4 and 0.6 both deviate by 0.1.
  Quality quality = mini_game::ScoreAccuracy(std::fabs(at - goal), kLabel);
  // Failure is tested before the count, so a failed tap ends the game whether or not turns remain.
  if (quality == Quality::Failed) {
    mini_game::FailAfter(this, 3.8f, canvas);
  } else if (amountToDo <= 0) {
    Timer::Schedule(this, 3.8f, [this] { MiniGameDone(); });
  } else {
    Toast::Stay();
    Ref<SceneObject> c = canvas;
    // The fade starts at 3 s and the next turn at 3.8 s, so the ingredient is swapped 0.8 s into
    // the fade. The toast told to stay above lasts until that turn resets it.
    Timer::Schedule(this, 3, [c] {
      if (MenuManager* menus = c ? c->GetComponent<MenuManager>() : nullptr)
        menus->BlackTransition();
    });
    Timer::Schedule(this, 3.8f, [this] {
      if (Toast* toast = Toast::Instance->get()) toast->Reset();
      StartMiniGame();
    });
  }
}

void MiniGameTapAtTheRightTimeManager::MiniGameDone() {
  Toast::Stay();
  EndScreenManager::failed = false;
  mini_game::LoadNextPhase(canvas);
}

}  // namespace kitchen
