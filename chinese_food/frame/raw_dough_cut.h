#pragma once

#include "chinese_food/frame/follow_finger_drag.h"

namespace wok {

// A piece of cut dough dragged onto a tray: it flies into the nearest free place in reach,
// reports "Dough" and stays there; released without a place it flies back. The fried spring
// roll (`RawSpringRoll`) is the same piece with the few values of `Kind` changed.
class RawDoughCut : public FollowFingerDrag {
  GB_CLASS(RawDoughCut, gb::Component)
 public:
  static inline gb::Static<bool> bEnabled{false};

  RawDoughCut() : FollowFingerDrag({1.6f, 1, 1}, {1.2f, 0.75f, 1}) {}

  void Awake() override;

  void SetFryerStartPostionAndScale();
  void TestTarget() override;
  gb::Sequence SnapToTarget(gb::SceneObject* place);
  gb::Sequence MoveBack();

 protected:
  // What a kind of piece changes: its class-wide switch, the scene object of its top limit when
  // none is set, whether the bottom limit applies, its scales and the step it reports.
  struct Kind {
    gb::Static<bool>* enabled;
    const char* topLimitName;
    bool bottomLimit;
    gb::Vector3 dragScale;
    gb::Vector3 endScale;
    gb::Vector3 fryerEndScale;
    const char* settledStep;
  };
  virtual const Kind& kind() const;
  bool Enabled() const override { return *kind().enabled; }
  MovementLimits Limits() override;

 private:
  gb::Sequence TakeStartPose();
};

}  // namespace wok
