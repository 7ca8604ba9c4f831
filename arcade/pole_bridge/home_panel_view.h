#pragma once

#include "engine/engine.h"
#include "engine/ui/atlas_image.h"
#include "engine/ui/text.h"

namespace arcade {

class GameManager;
class Movement;

// The walker's home panel ("UI Root/Camera/Anchor/Panel - Home"): play, tutorial, sound, heroes,
// and the relive and restart of a finished run. Its two flags survive the reload of "Game3": a
// relive or a restart reloads the scene, which then starts the run at once.
class HomePanelView : public gb::Component {
  GB_CLASS(HomePanelView, gb::Component)
 public:
  gb::Ref<Movement> parentObject;
  gb::Ref<GameManager> gameManager;
  gb::Ref<gb::AtlasImage> sound;
  static inline gb::Static<bool> isRestartClicked{false};
  static inline gb::Static<bool> isReliveClicked{false};
  gb::Ref<gb::Text> hero;
  gb::Ref<gb::Component> service;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  void InitializeSettings();
  void OnPlay();
  void OnTutorial();
  void OnSound();
  void OnSelectHero();
  void OnRelive();
  void OnRestart();
  void OnBack();
  void Rate();
};

}  // namespace arcade
