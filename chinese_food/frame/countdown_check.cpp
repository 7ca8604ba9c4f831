/*
 * Starts the scene's countdown together with its sound when the scene begins. The timer then
 * reports back through the two message handlers; both write to the log and only the second also
 * plays a sound.
 */
#include "chinese_food/frame/countdown_check.h"

#include "chinese_food/frame/game_timer.h"
#include "chinese_food/frame/level_transition_wok.h"
#include "chinese_food/frame/sound_manager_wok.h"

namespace wok {

// The handlers are registered by name because the timer's messages arrive by name.
GB_DEFINE_CLASS(CountdownCheck) {
  m.Method("Time10SecLeft", &CountdownCheck::Time10SecLeft);
  m.Method("OutOfTime", &CountdownCheck::OutOfTime);
}

void CountdownCheck::Start() {
  if (LevelTransition_wok* t = LevelTransition_wok::Instance.get()) t->ShowScene();
  if (gameTimer) gameTimer->StartTimer();
  if (SoundManager_wok* s = SoundManager_wok::Instance()) {
    s->Play_Sound(s->TimerSound);
    s->listStopSoundOnExit.push_back(s->TimerSound);
  }
}

void CountdownCheck::Time10SecLeft() {
  gb::Debug::Log("Time10SecLeft");
}

void CountdownCheck::OutOfTime() {
  gb::Debug::Log("OutOfTime");
  if (SoundManager_wok* s = SoundManager_wok::Instance()) s->Play_Sound(s->OutOfTimeSound);
}

}  // namespace wok
