#pragma once

#include "engine/engine.h"
#include "engine/physics3d/collider.h"

namespace arcade {

// A pick-up of the snake's track: the head that touches it grows by its number.
class IncreseBlock : public gb::Component {
  GB_CLASS(IncreseBlock, gb::Component)
 public:
  gb::Ref<gb::SceneObject> _TextCount;
  int _Count = 0;
  int _ID = 0;

  void Start() override;
  void OnEnable() override;
  void OnTriggerEnter(gb::Collider* other) override;

  void _InitObject();
};

}  // namespace arcade
