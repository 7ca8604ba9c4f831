#pragma once

#include "engine/engine.h"
#include "engine/physics3d/collider.h"

namespace arcade {

// The snake track's recycler: a row that enters its trigger is put ahead again and refilled.
class BlockDestroy : public gb::Component {
  GB_CLASS(BlockDestroy, gb::Component)
 public:
  gb::Ref<gb::SceneObject> _SpwanPoint;
  gb::Ref<gb::SceneObject> _SpwanPoint02;
  gb::Ref<gb::SceneObject> _SpwanPoint03;

  void OnTriggerEnter(gb::Collider* other) override;
};

}  // namespace arcade
