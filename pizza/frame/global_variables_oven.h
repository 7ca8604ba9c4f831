#pragma once

#include "engine/engine.h"

namespace pizza {

// The game's flow flags. They are class-wide, so they live for the whole app run, also across
// leaving the game and coming back; the component's object is kept across scene loads.
class GlobalVariables_oven : public gb::Component {
  GB_CLASS(GlobalVariables_oven, gb::Component)
 public:
  // The order desk has been shown before in this app run.
  static inline gb::Static<bool> mainsceneloaded{false};
  // The next order desk visit skips its title and rings 2 s after it starts.
  static inline gb::Static<bool> takeAnotherOrder{false};
  // The next transition ends in "MainScene".
  static inline gb::Static<bool> mainSceneToBeLoaded{false};

  void Awake() override;
  // Switches the engine's debug log off.
  void DisableLog();
};

}  // namespace pizza
