#pragma once

#include "engine/engine.h"

namespace arcade {

class PlayerMovment;

// Applies the snake's skin pictures when the scene starts.
class CallTexture : public gb::Component {
  GB_CLASS(CallTexture, gb::Component)
 public:
  gb::Ref<PlayerMovment> playerMovement;

  void Start() override;
};

}  // namespace arcade
