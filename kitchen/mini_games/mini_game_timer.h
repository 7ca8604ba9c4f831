#pragma once

#include "engine/engine.h"
#include "engine/ui/image.h"

namespace kitchen {

// The countdown bar of the time-rule games. Its state is class-wide, so managers start and stop
// it without holding the component; the fill shows the elapsed share in the colour of the
// quality that completing now would score.
class MiniGameTimer : public gb::Component {
  GB_CLASS(MiniGameTimer, gb::Component)
 public:
  gb::Ref<gb::Image> progress;
  gb::Color colorPerfect{0, 1, 0, 1};
  gb::Color colorGreat{0, 0, 1, 1};
  gb::Color colorOk{0, 1, 1, 1};
  gb::Color colorBad{1, 235 / 255.0f, 4 / 255.0f, 1};
  gb::Color colorFailed{1, 0, 0, 1};

  // Invoked on the frame the countdown runs out, after it stopped.
  static inline gb::Static<gb::Event<>> timeOut;
  static inline gb::Static<float> passedTime{0};
  static inline gb::Static<float> limitTime{0};
  static inline gb::Static<bool> started{false};

  static void StartTimer(float duration);
  // Stops it and returns the seconds left (negative after an overrun, more than the limit when
  // time was credited back).
  static float StopTimer();
  void Pause();
  static void UnPauseAndAddTime(float time);

  void Start() override;
  void Update() override;
};

}  // namespace kitchen
