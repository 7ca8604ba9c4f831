/*
 * Keeps one countdown for the whole class: StartTimer resets it, and Update adds frame time,
 * paints the elapsed share and fires timeOut at the limit. Stopping and pausing only clear the
 * started flag, so the passed time survives and UnPauseAndAddTime can go on from it.
 */
#include "kitchen/mini_games/mini_game_timer.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(MiniGameTimer) {
  m.Method("StartTimer", &MiniGameTimer::StartTimer);
  m.Method(
      "StopTimer", +[] { MiniGameTimer::StopTimer(); });
  m.Method("Pause", &MiniGameTimer::Pause);
  m.Method("UnPauseAndAddTime", &MiniGameTimer::UnPauseAndAddTime);
  GB_FIELD(passedTime);
  GB_FIELD(limitTime);
  GB_FIELD(started);
}

void MiniGameTimer::StartTimer(float duration) {
  limitTime = duration;
  passedTime = 0;
  started = true;
}

float MiniGameTimer::StopTimer() {
  started = false;
  return limitTime - passedTime;
}

void MiniGameTimer::Pause() {
  started = false;
}

void MiniGameTimer::UnPauseAndAddTime(float time) {
  // May go below zero: crediting 1 s after 0.5 s gives -0.5.
  passedTime -= time;
  started = true;
}

void MiniGameTimer::Start() {
  if (progress) progress->fillAmount = 0;
}

void MiniGameTimer::Update() {
  if (!started) return;
  passedTime += Time::deltaTime();
  // A limit of zero counts as full, which avoids the division.
  float fill = limitTime > 0 ? passedTime / limitTime : 1;
  // The image keeps its fill within 0 ... 1; the colour reads it back.
  fill = fill < 0 ? 0 : (fill > 1 ? 1 : fill);
  if (progress) {
    progress->fillAmount = fill;
    progress->color = fill < 0.2f   ? colorPerfect
                      : fill < 0.4f ? colorGreat
                      : fill < 0.6f ? colorOk
                      : fill < 0.8f ? colorBad
                                    : colorFailed;
  }
  if (passedTime >= limitTime) {
    // Stopped before the listeners run, so one that starts the timer again is not undone.
    StopTimer();
    timeOut->Invoke();
  }
}

}  // namespace kitchen
