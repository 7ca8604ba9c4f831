#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace kitchen {

// The per-scene UI shell of the kitchen game on the object "Canvas": the scene start, the button
// sounds and the way back to the launcher.
class MenuManager : public gb::Component {
  GB_CLASS(MenuManager, gb::Component)
 public:
  // Switched off when the scene starts.
  std::vector<gb::Ref<gb::SceneObject>> disabledObjects;
  gb::Ref<gb::SceneObject> ratePopUp;
  gb::Ref<gb::SceneObject> crossPromotionInterstitial;
  static inline gb::Static<bool> justStarted{true};
  // The scene that was active when the last transition began its load.
  static inline gb::Static<std::string> lastScene;

  void Start() override;

  void Play_ButtonClick();
  void PlayButtonClick();
  // Leaves the kitchen game for the launcher.
  void BackGame1();
};

}  // namespace kitchen
