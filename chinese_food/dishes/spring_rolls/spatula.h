#pragma once

#include <array>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace gb {
class Image;
}

namespace wok {

// The spatula that spreads the batter: turned about its pivot by a finger, clockwise only, it
// fills the wrapper picture as it sweeps; each clockwise pass through 0 degrees counts a circle
// and the second one ends the spreading ("NextPhase" "Spatula").
class Spatula : public gb::Component,
                public gb::IBeginDragHandler,
                public gb::IDragHandler,
                public gb::IEndDragHandler {
  GB_CLASS(Spatula, gb::Component)
 public:
  std::vector<gb::Ref<gb::Image>> imgWrappers;
  gb::Ref<gb::Image> imgSpatulaDough;

  std::array<float, 3> scale{1.0f, 1.7f, 2.6f};
  bool bDrag = false;
  float offsetAngle = 0;
  float angle = 0;
  float prevAngle = 0;
  int krugBr = 1;

  void Init();
  gb::Sequence CShowDoughImage();
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;

  // The finger's angle about the pivot for a finger at `p` from the pivot (world units), as the
  // turning rule measures it: atan(y / x) in degrees, 180 less left of the pivot.
  static float FingerAngle(gb::Vector3 p);
  // A drag beginning / moving with the finger at that angle.
  void BeginAt(float fingerAngle);
  void FollowTo(float fingerAngle);
  // The spatula's rotation about the view axis, 0 ... 360.
  float Rotation() const;

 private:
  gb::Vector3 FingerFromPivot() const;
  void Fill(int wrapper, float amount);
};

}  // namespace wok
