#pragma once

#include "engine/engine.h"

namespace arcade {

class GameManager;

// A cherry under the pole: the hero picks it up while hanging under the pole.
class Cherry : public gb::Component {
  GB_CLASS(Cherry, gb::Component)
 public:
  gb::Ref<GameManager> gameManager;

  void Start() override;
  void OnTriggerEnter2D(gb::Collider2D* other) override;
};

}  // namespace arcade
