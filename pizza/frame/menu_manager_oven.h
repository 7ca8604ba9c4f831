#pragma once

#include "engine/engine.h"

namespace pizza {

// The per-scene UI shell of the pizza game on the object "Canvas": the way back to the launcher.
class MenuManager_oven : public gb::Component {
  GB_CLASS(MenuManager_oven, gb::Component)
 public:
  // Leaves the pizza game for the launcher.
  void TurnGame2();
};

}  // namespace pizza
