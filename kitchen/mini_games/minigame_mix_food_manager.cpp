/*
 * Scores a set number of taps on a turning dial. Clicked takes the angle between knob and zone
 * from GoalCircle, ScoreTap counts and records it, and the tap that reaches timesToClick goes on
 * to MiniGameDone. A failed tap also schedules the end of the run, but neither the dial nor the
 * counting stops for it.
 */
#include "kitchen/mini_games/minigame_mix_food_manager.h"

#include "engine/animation/animator.h"
#include "kitchen/data/global_variables.h"
#include "kitchen/frame/sound_manager_chef.h"
#include "kitchen/frame/timer.h"
#include "kitchen/frame/toast.h"
#include "kitchen/mini_games/goal_circle.h"
#include "kitchen/mini_games/mini_game_steps.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(MinigameMixFoodManager) {
  m.Method("Clicked", &MinigameMixFoodManager::Clicked);
  m.Method("MiniGameFailed", &MinigameMixFoodManager::MiniGameFailed);
  m.Method("MiniGameDone", &MinigameMixFoodManager::MiniGameDone);
  GB_FIELD(phaseIndex);
  GB_FIELD(timesToClick);
  GB_FIELD(clickCount);
}

void MinigameMixFoodManager::Start() {
  clickCount = 0;
  mini_game::PhaseStart s = mini_game::BeginPhase();
  dish = s.dish;
  phaseIndex = GlobalVariables::creationPhaseIndex;
  // A canvas or holder that is already set is kept; only empty ones are looked up.
  if (!canvas) canvas = Ref<SceneObject>(s.canvas);
  if (!prefabHolder && canvas) prefabHolder = Ref<SceneObject>(canvas->FindChild("PrefabHolder"));
  if (!s.phase) return;
  // The phase's own prefab wins; without one, a prefab already set here is moved under the holder.
  if (!s.phase->gameVersionPrefab.empty())
    prefab = Ref<SceneObject>(s.phase->gameVersionPrefab.Instantiate(prefabHolder.get()));
  else if (prefab && prefabHolder)
    prefab->SetParent(prefabHolder.get(), false);
}

void MinigameMixFoodManager::Clicked() {
  if (SoundManager_chef* sound = SoundManager_chef::Instance()) sound->Play_MixingFood();
  // The count does not yet include this tap, hence the + 1: of three taps, the first two turn the
  // knob and the third stops it.
  if (clickCount + 1 < timesToClick) {
    // Scored before the zone jumps, so the tap is measured against the zone the player aimed at.
    ScoreTap(GoalCircle::ChangeDirection());
    GoalCircle::SetZoneAtRandomPos();
  } else {
    ScoreTap(GoalCircle::StopMoving());
  }
  if (clickCount >= timesToClick) MiniGameDone();
}

void MinigameMixFoodManager::ScoreTap(float difference) {
  clickCount += 1;
  if (Animator* a = prefab ? prefab->GetComponent<Animator>() : nullptr) a->SetTrigger("next");
  // The deviation is a share of the full circle: 40 degrees give 0.11 and 90 give 0.25, which
  // already fails.
  Quality quality = AccuracyRule(difference / 360);
  QualityManager::Append(quality, kLabel);
  if (quality == Quality::Failed) MiniGameFailed();
  if (Toast* toast = Toast::Instance->get()) toast->Show(static_cast<int>(quality), 1.5f);
}

void MinigameMixFoodManager::MiniGameFailed() {
  QualityManager::Append(Quality::Failed, kLabel);
  Toast::Stay();
  mini_game::FailedRunAfter(this, 1, canvas);
}

void MinigameMixFoodManager::MiniGameDone() {
  if (SceneObject* zone = canvas ? canvas->FindChild("TapZone") : nullptr) zone->SetActive(false);
  Toast::Stay();
  GlobalVariables::creationPhaseIndex += 1;
  SceneObject* mixing = prefab ? prefab->GetChild(0) : nullptr;
  // Only the child's mixing stops; the prefab's own animator can still finish its last "next"
  // step.
  if (Animator* a = mixing ? mixing->GetComponent<Animator>() : nullptr) a->SetEnabled(false);
  GoalCircle::StopMoving();
  Ref<SceneObject> c = canvas;
  Timer::Schedule(this, 3.8f, [c] { mini_game::LoadCurrentPhase(c); });
}

}  // namespace kitchen
