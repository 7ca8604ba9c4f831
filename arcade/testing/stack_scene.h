#pragma once

// The stacking game's scene in a test app, with the taps a player makes and a hand that holds
// the sliding block still where a drop should land.

#include <gtest/gtest.h>

#include <string>

#include "arcade/stack/block.h"
#include "arcade/stack/game5_manager.h"
#include "arcade/stack/game_over_gui.h"
#include "arcade/stack/gui_manager.h"
#include "arcade/stack/pile_container.h"
#include "arcade/stack/placed_block_score.h"
#include "arcade/stack/player_controller.h"
#include "arcade/stack/score_handler.h"
#include "arcade/testing/box_game_test.h"
#include "engine/engine.h"

namespace arcade::testing {

struct StackScene : BoxGameTest {
  StackScene() : BoxGameTest("Game5", 1) {}

  void Reload() { Enter(); }

  template <class T>
  static T* Find(const char* object) {
    gb::SceneObject* o = gb::SceneObject::Find(object);
    return o ? o->GetComponent<T>() : nullptr;
  }
  PlayerController* player() { return Find<PlayerController>("PlayerController"); }
  PileContainer* pile() { return Find<PileContainer>("PileContainer"); }
  PlacedBlockScore* placed() { return Find<PlacedBlockScore>("PlacedBlockScore"); }
  ScoreHandler* scores() { return Find<ScoreHandler>("GameManager"); }
  Block* current() { return pile()->currentBlockAI.get(); }
  Block* last() { return pile()->lastBlockAI.get(); }
  static bool Active(const char* name) { return gb::SceneObject::Find(name) != nullptr; }

  // The title's start button, then the title's closing delay.
  void StartRun() {
    ASSERT_TRUE(app.Tap("onTapToStart"));
    app.Run(0.6f);
  }
  // Holds the sliding block `offset` from the top block's centre along its axis, then taps.
  void DropAt(float offset) {
    Block* b = current();
    b->enableMovement = false;
    gb::Vector3 p = last()->transform().position();
    p.y = b->transform().position().y;
    (b->direction == Block::Direction::left ? p.x : p.z) += offset;
    b->transform().SetPosition(p);
    app.gestures().Tap({540, 1000});
  }
  int Count(const std::string& name) {
    int n = 0;
    gb::ForEachObject([&](gb::SceneObject& o) {
      n += o.name() == name;
      return true;
    });
    return n;
  }
};

}  // namespace arcade::testing
