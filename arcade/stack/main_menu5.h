#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"

namespace arcade {

class Game5Manager;

// The stacking game's title screen: tap to start, and the back key to the box menu.
class MainMenu5 : public gb::Component {
  GB_CLASS(MainMenu5, gb::Component)
 public:
  gb::Ref<Game5Manager> gameManager;
  gb::Ref<gb::Button> audioButton;                  // not read
  std::shared_ptr<gb::Sprite> audioEnabledSprite;   // not read
  std::shared_ptr<gb::Sprite> audioDisabledSprite;  // not read
  gb::Ref<gb::SceneObject> GUI;
  gb::Ref<gb::SceneObject> MainMenuGui;
  gb::Ref<gb::SceneObject> InGameGui;

  void Start() override;
  void Update() override;

  void onTapToStart();
  void Back();
};

}  // namespace arcade
