#pragma once

#include "engine/engine.h"

namespace kitchen {

// The sweeping arrow of the accuracy games: one sweep from the left border to the right (which
// can time out), or, `twoway`, back and forth without end. Timing is class-wide.
class GoalProgressBar : public gb::Component {
  GB_CLASS(GoalProgressBar, gb::Component)
 public:
  gb::Ref<gb::SceneObject> arrow;
  gb::Ref<gb::SceneObject> leftBorder;
  gb::Ref<gb::SceneObject> rightBorder;
  gb::Ref<gb::SceneObject> zone;
  float timeToFill = 0;  // not read
  bool twoway = false;
  bool ascend = true;
  float a = 0;  // the arrow's last fraction

  static inline gb::Static<float> timePassed{0};
  static inline gb::Static<float> limitTime{0};
  static inline gb::Static<bool> started{false};
  static inline gb::Static<gb::Event<>> timeOut;

  // Restarts the sweep from the left end; one sweep takes `time` seconds.
  static void StartArrowBarMoving(float time);
  // Places the zone at `goal` of the bar (0 the left end, 1 the right end): the width W of the
  // zone's grandparent rectangle, anchored x = W x goal - W / 2.
  void SetGoalValue(float goal);
  // Stops the arrow and returns its fraction, not clamped.
  static float Stop();

  void Update() override;

 private:
  void PlaceArrow();
};

}  // namespace kitchen
