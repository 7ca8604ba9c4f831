#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/ui/ui_event.h"

namespace gb {

// Moves its object between two local positions: forward from where it is to `to`, or back to
// the beginning at once.
class TweenPosition : public Component {
  GB_CLASS(TweenPosition, Component)
 public:
  Vector3 from;
  Vector3 to;
  float duration = 1;
  // Runs when a forward play reaches `to` (not when it is reset or cancelled first).
  UIEvent<> onFinished;

  void PlayForward();
  // Cancels the move and puts the object at `from`.
  void ResetToBeginning();
};

}  // namespace gb
