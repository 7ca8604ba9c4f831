#pragma once

#include "engine/engine.h"

namespace arcade {

// The snake's camera: keeps `_z` behind the head on z, and an orthographic size that fits the
// screen's shape.
class CameraMove : public gb::Component {
  GB_CLASS(CameraMove, gb::Component)
 public:
  gb::Ref<gb::SceneObject> _Ball;
  float _z = 0;
  bool _isStop = false;
  float _i = 0;
  float _y = 1;

  void Update() override;
};

}  // namespace arcade
