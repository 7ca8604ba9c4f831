#pragma once

// The pole-bridge walker's scene in a test app, with the moves a player makes.

#include <gtest/gtest.h>

#include <cmath>

#include "arcade/pole_bridge/game_manager.h"
#include "arcade/pole_bridge/home_panel_view.h"
#include "arcade/pole_bridge/movement.h"
#include "arcade/pole_bridge/stand.h"
#include "arcade/pole_bridge/ui_manager.h"
#include "arcade/testing/box_game_test.h"
#include "engine/testing/test_app.h"

namespace arcade::testing {

struct WalkerScene : BoxGameTest {
  explicit WalkerScene(uint64_t seed = 1) : BoxGameTest("Game3", seed) {}

  UIManager* ui() { return UIManager::instance.get().get(); }
  Movement* movement() { return ui()->parentObject.get(); }
  GameManager* gm() { return movement()->gameManager.get(); }
  HomePanelView* home() { return ui()->panelHome->GetComponent<HomePanelView>(); }
  gb::Transform& hero() { return *movement()->player; }
  gb::Transform& stick() { return *movement()->stick; }

  // The pillar the next pole must reach.
  Stand* Target() {
    return gm()->pillars[gm()->isPilarOne ? 0 : 1]->gameObject()->GetComponent<Stand>();
  }
  // The world x of a child of the target pillar.
  float TargetX(const char* child) {
    return Target()->transform().Find(child)->gameObject()->transform().position().x;
  }

  // Play, then wait until the field has slid to the start and a pole may grow.
  void Play() {
    home()->OnPlay();
    RunUntil([this] { return movement()->canPlay; }, 60);
  }
  // The player's release of a pole whose tip reaches world x; the pole falls from there.
  void PoleTo(float x) {
    const float length = (x - stick().position().x) / 0.94f;
    movement()->targetScale.y = length;
    stick().localScale = movement()->targetScale;
    movement()->canPlay = false;
    movement()->StartCoroutine("FallStick", 90.0f);
  }
  // A pole to the target's centre, the walk and the slide: the next pole may grow.
  void GoodWalk() {
    // The target has slid into its place.
    ASSERT_TRUE(RunUntil([this] {
      return !Target()->isAllisWell &&
             std::abs(Target()->transform().localPosition.x - gm()->lastStandXPosition) < 1e-3f;
    }));
    PoleTo(TargetX("MidPoint"));
    ASSERT_TRUE(RunUntil([this] { return movement()->canMovePlayer; }));
    ASSERT_TRUE(RunUntil([this] { return !movement()->canMovePlayer; }));
    ASSERT_TRUE(RunUntil([this] { return movement()->canPlay; }));
  }
};

}  // namespace arcade::testing
