#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"

namespace gb {
class Image;
class Sprite;
}  // namespace gb

namespace wok {

// The 60-second countdown of the eating stages, drawn with two digit pictures. It holds while
// the game is paused and tells its own object when 10 s are left and when the time is out.
class GameTimer : public gb::Component {
  GB_CLASS(GameTimer, gb::Component)
 public:
  int TimeLeft = 60;
  bool b10Sec = false;
  gb::Ref<gb::Image> digit1;
  gb::Ref<gb::Image> digit2;
  std::vector<std::shared_ptr<gb::Sprite>> digits;

  void Start() override;
  void StartTimer();
  void TimerTick();
  void StopTimer();

 private:
  void DrawDigits();
};

}  // namespace wok
