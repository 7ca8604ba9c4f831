#pragma once

#include "engine/engine.h"

namespace arcade {

class GameManager;
class Movement;

// A pillar. When it scrolls out on the left it is moved ahead again with a new gap and width,
// and slides in.
class Stand : public gb::Component {
  GB_CLASS(Stand, gb::Component)
 public:
  // Where the hero stops (0.8 before it) and the next pole is anchored.
  gb::Ref<gb::Transform> playerPosition;
  gb::Vector3 targetPosition;
  gb::Vector3 tempPos;
  gb::Vector3 targetScale;
  bool canMove = false;
  gb::Ref<Movement> parentObject;
  float time = 0;
  bool isAllisWell = false;
  gb::Ref<GameManager> gameManager;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(gb::Collider2D* other) override;

  gb::Sequence SlideIn();
};

}  // namespace arcade
