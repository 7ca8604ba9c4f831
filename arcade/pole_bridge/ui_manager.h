#pragma once

#include "engine/engine.h"

namespace arcade {

class HeroSelectionView;
class InGameView;
class Movement;

// The walker's panel registry on "UI Root"; `isTutorial` while the tutorial plays.
class UIManager : public gb::Component {
  GB_CLASS(UIManager, gb::Component)
 public:
  static inline gb::Static<gb::Ref<UIManager>> instance;
  gb::Ref<gb::SceneObject> panelHome;
  gb::Ref<InGameView> panelInGame;
  gb::Ref<gb::SceneObject> panelRelive;
  gb::Ref<gb::SceneObject> panelGameOver;
  gb::Ref<HeroSelectionView> panelHeroSelection;
  gb::Ref<Movement> parentObject;
  gb::Ref<gb::SceneObject> Lang;
  bool isTutorial = false;

  void Awake() override;
  void Start() override;
};

// The end of a run: the in-game view and the relive panel go, the game-over panel shows and
// slot 3 of TheRecordNumber is cleared.
void ShowGameOverPanel();

}  // namespace arcade
