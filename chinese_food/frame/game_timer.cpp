/*
 * Runs a countdown on a repeating invoke of TimerTick, which redraws the digits even while a pause
 * holds the count. Start puts TimeLeft at 60, so a different starting value has to be set after
 * it. At zero the tick sends OutOfTime first and then cancels itself through StopTimer.
 */
#include "chinese_food/frame/game_timer.h"

#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "engine/ui/image.h"

namespace wok {

GB_DEFINE_CLASS(GameTimer) {
  m.Method("StartTimer", &GameTimer::StartTimer);
  m.Method("TimerTick", &GameTimer::TimerTick);
  m.Method("StopTimer", &GameTimer::StopTimer);
  GB_FIELD(TimeLeft);
  GB_FIELD(b10Sec);
}

void GameTimer::Start() {
  TimeLeft = 60;
  DrawDigits();
}

void GameTimer::DrawDigits() {
  auto pick = [this](int d) -> std::shared_ptr<gb::Sprite> {
    // A digit without a picture gives a null sprite instead of an index past the list.
    return d >= 0 && d < static_cast<int>(digits.size()) ? digits[d] : nullptr;
  };
  if (digit1) digit1->sprite = pick(TimeLeft / 10);
  if (digit2) digit2->sprite = pick(TimeLeft % 10);
}

void GameTimer::StartTimer() {
  // The first tick has no delay, so 60 turns to 59 at once and zero comes about 59 s after the
  // start.
  InvokeRepeating("TimerTick", 0, 1);
}

void GameTimer::TimerTick() {
  if (!GlobalVariables_wok::bPauseGame) {
    TimeLeft -= 1;
    if (TimeLeft <= 0) {
      TimeLeft = 0;
      SendMessage("OutOfTime");
      StopTimer();
    } else if (TimeLeft == 10 && !b10Sec) {
      b10Sec = true;
      SendMessage("Time10SecLeft");
    }
  }
  DrawDigits();
}

void GameTimer::StopTimer() {
  if (SoundManager_wok* s = SoundManager_wok::Instance()) s->Stop_Sound(s->TimerSound);
  CancelInvoke("TimerTick");
  DrawDigits();
}

}  // namespace wok
