/*
 * Runs one timed kneading phase: Start takes the phase and arms the countdown, and the phase then
 * ends through Done or TimerExpired. Done lets ScoreTimeLeft write the record, whereas
 * TimerExpired appends its own Failed record, so MiniGameFailed itself writes none.
 */
#include "kitchen/mini_games/mini_game_kneading_the_dough_manager.h"

#include "kitchen/mini_games/mini_game_steps.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(MiniGameKneadingTheDoughManager) {
  m.Method("Done", &MiniGameKneadingTheDoughManager::Done);
  m.Method("TimerExpired", &MiniGameKneadingTheDoughManager::TimerExpired);
  m.Method("MiniGameFailed", &MiniGameKneadingTheDoughManager::MiniGameFailed);
  GB_FIELD(maxTime);
}

void MiniGameKneadingTheDoughManager::Awake() {
  Instance = Ref<MiniGameKneadingTheDoughManager>(this);
  canvas = Ref<SceneObject>(SceneObject::Find("Canvas"));
}

void MiniGameKneadingTheDoughManager::Start() {
  mini_game::PhaseStart s = mini_game::BeginPhase();
  inCreation = s.dish;
  if (!s.phase) return;
  maxTime = s.phase->timeLimit;
  Ref<MiniGameKneadingTheDoughManager> self(this);
  // The handler is held by a class-wide event, so it tests its Ref before the call instead of
  // relying on a bare this.
  mini_game::StartCountdown(maxTime, [self] {
    if (self) self->TimerExpired();
  });
}

void MiniGameKneadingTheDoughManager::Done() {
  if (mini_game::ScoreTimeLeft(maxTime, kLabel) == Quality::Failed)
    MiniGameFailed();
  else
    mini_game::SucceedAfter(this, 3, canvas);
}

void MiniGameKneadingTheDoughManager::TimerExpired() {
  QualityManager::Append(Quality::Failed, kLabel);
  MiniGameFailed();
}

void MiniGameKneadingTheDoughManager::MiniGameFailed() {
  mini_game::FailAfter(this, 3, canvas);
}

}  // namespace kitchen
