#pragma once

#include "engine/engine.h"

namespace wok {

class GameTimer;

// Controller of the frame's check scene "CountdownCheck_wok": runs the eating stages'
// countdown on its own and writes the timer's two messages to the debug log when they arrive.
class CountdownCheck : public gb::Component {
  GB_CLASS(CountdownCheck, gb::Component)
 public:
  gb::Ref<GameTimer> gameTimer;

  void Start() override;
  void Time10SecLeft();
  void OutOfTime();
};

}  // namespace wok
