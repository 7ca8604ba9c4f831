#pragma once

#include "engine/engine.h"

namespace arcade {

// A background piece drifting left; past the left edge it starts again 35 units to the right.
class BackMovement : public gb::Component {
  GB_CLASS(BackMovement, gb::Component)
 public:
  float speed = 1;
  gb::Vector3 pos;

  void Start() override;
  void Update() override;
  void OnTriggerExit2D(gb::Collider2D* other) override;
};

}  // namespace arcade
