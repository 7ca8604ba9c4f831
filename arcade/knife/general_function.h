#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace arcade {

// Whether the active scene is one of the knife game's ("Home2", "Game2"). The knife game's kept
// objects destroy themselves in the first frame of any other scene.
bool KnifeSceneActive();

// The knife game's kept object "GeneralFunction": the apple counter at "TopRightCorner/Text",
// the shop panel "ShopUI" with its video button, and scene loading. One lives across "Home2"
// and "Game2"; a later copy destroys itself.
class GeneralFunction : public gb::Component {
  GB_CLASS(GeneralFunction, gb::Component)
 public:
  static inline gb::Static<gb::Ref<GeneralFunction>> intance;

  // The apple balance.
  gb::Ref<gb::Text> appleLbl;
  // The shop's video button: video request 7 (100 apples).
  gb::Ref<gb::Button> adsButton;
  float EscTime = 0;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Shows `GlobalValue::Apple` in the apple label.
  void UpdateApple();
  void LoadSceneByName(std::string sceneName);
  // Loads the scene of build index 1 through the screen fader, whatever the name.
  void LoadSceneWithLoadingScreen(std::string sceneName);
  // The active scene's name.
  std::string LoadedSceneName() const;
};

}  // namespace arcade
