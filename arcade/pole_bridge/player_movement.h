#pragma once

#include "engine/engine.h"

namespace arcade {

class GameManager;

// The hero's trigger: touching a pillar's side (walking upside down into it) or the right edge
// of the view ends the run.
class PlayerMovement : public gb::Component {
  GB_CLASS(PlayerMovement, gb::Component)
 public:
  gb::Ref<GameManager> gameManager;

  void Start() override;
  void OnTriggerEnter2D(gb::Collider2D* other) override;
};

}  // namespace arcade
