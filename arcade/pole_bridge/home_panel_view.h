#pragma once

#include "engine/engine.h"

namespace arcade {

// The pole-bridge walker's home panel. Its two flags survive the reload of "Game3": a relive
// reloads the scene, which then starts the run at once.
class HomePanelView : public gb::Component {
  GB_CLASS(HomePanelView, gb::Component)
 public:
  static inline gb::Static<bool> isRestartClicked{false};
  static inline gb::Static<bool> isReliveClicked{false};
};

}  // namespace arcade
