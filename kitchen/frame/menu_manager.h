#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace kitchen {
using namespace gb;

// The per-scene UI shell of the kitchen game on the object "Canvas". This first version holds
// the scene start, the button sounds and the way back to the launcher.
class MenuManager : public Component {
  GB_CLASS(MenuManager, Component)
 public:
  // Switched off when the scene starts.
  std::vector<Ref<SceneObject>> disabledObjects;
  Ref<SceneObject> ratePopUp;
  Ref<SceneObject> crossPromotionInterstitial;
  static inline Static<bool> justStarted{true};
  // The scene that was active when the last transition began its load.
  static inline Static<std::string> lastScene;

  void Start() override;

  void Play_ButtonClick();
  void PlayButtonClick();
  // Leaves the kitchen game for the launcher.
  void BackGame1();
};

}  // namespace kitchen
