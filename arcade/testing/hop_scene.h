#pragma once

// The block-hopping game's scene in a test app, with the presses a player makes.

#include <cstdint>

#include "arcade/hop/player.h"
#include "arcade/testing/box_game_test.h"
#include "engine/engine.h"

namespace arcade::testing {

struct HopScene : BoxGameTest {
  explicit HopScene(uint64_t seed = 1) : BoxGameTest("HopHop", seed) {}

  Player* player() {
    gb::SceneObject* o = gb::SceneObject::Find("Player");
    return o ? o->GetComponent<Player>() : nullptr;
  }
  // A press held for `frames` frames, then released.
  void Hold(long long frames) { app.gestures().Hold({540, 1200}, frames); }
  // Until the figure stands again (input back) or the run has failed.
  bool Settle() {
    return RunUntil([this] { return player()->_enableInput || player()->gameOver; }, 900);
  }
};

}  // namespace arcade::testing
