#pragma once

#include "engine/engine.h"

namespace arcade {

// The knife game's keeper: one lives across "Home2" and "Game2" (made by the scene
// controllers when missing); a later one destroys itself.
class GameMaster : public gb::Component {
  GB_CLASS(GameMaster, gb::Component)
 public:
  static inline gb::Static<gb::Ref<GameMaster>> instance;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace arcade
