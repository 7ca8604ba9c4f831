#pragma once

#include "engine/engine.h"

namespace arcade {

// A parallax layer: after each slide of the play field it follows by `speed` of the slide.
class LayerMovement : public gb::Component {
  GB_CLASS(LayerMovement, gb::Component)
 public:
  float speed = 0.1f;

  void OnEnable() override;
  void OnDisable() override;

  void MoveLayer();
  gb::Sequence FollowField();
};

}  // namespace arcade
