#pragma once

#include "engine/engine.h"

namespace arcade {
using namespace gb;

// The pole-bridge walker's home panel. Its two flags survive the reload of "Game3": a relive
// reloads the scene, which then starts the run at once.
class HomePanelView : public Component {
  GB_CLASS(HomePanelView, Component)
 public:
  static inline Static<bool> isRestartClicked{false};
  static inline Static<bool> isReliveClicked{false};
};

}  // namespace arcade
