#pragma once

#include "engine/engine.h"

namespace kitchen {

// A star marker of the result screen that flies to its end point.
class StarFlyToPoint : public gb::Component {
  GB_CLASS(StarFlyToPoint, gb::Component)
 public:
  gb::Ref<gb::SceneObject> endPoint;
  gb::Vector3 startPoint;

  // A flight from where the marker is now: 20 placements 0.01 s apart, the last one on the end
  // point's position at that moment.
  void Fly();
  gb::Sequence FlyC();
};

}  // namespace kitchen
