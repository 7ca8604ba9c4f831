#pragma once

// The block-hopping game's scene in a test app, with the presses a player makes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "arcade/hop/player.h"
#include "arcade/testing/box_scenes.h"
#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace arcade::testing {

struct HopScene : ::testing::Test {
  explicit HopScene(uint64_t seed = 1) : app(&BoxScenes(), seed) {}
  gb::testing::TestApp app;

  void SetUp() override {
    app.Start();
    gb::SceneManager::LoadScene("MainMenu");  // the box's audio controller
    app.Frames(2);
    Enter();
  }
  void Enter() {
    gb::SceneManager::LoadScene("HopHop");
    app.Frames(2);
  }

  Player* player() {
    gb::SceneObject* o = gb::SceneObject::Find("Player");
    return o ? o->GetComponent<Player>() : nullptr;
  }
  static bool Shown(const gb::Ref<gb::SceneObject>& o) { return o && o->activeInHierarchy(); }
  template <class T>
  static bool Shown(const gb::Ref<T>& c) {
    return c && c->gameObject()->activeInHierarchy();
  }

  // Frames until `done` (at most `limit`); true when it came.
  template <class F>
  bool RunUntil(F done, int limit = 900) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      app.Frames(1);
    }
    return done();
  }
  // A press held for `frames` frames, then released.
  void Hold(long long frames) { app.gestures().Hold({540, 1200}, frames); }
  // Until the figure stands again (input back) or the run has failed.
  bool Settle() {
    return RunUntil([this] { return player()->_enableInput || player()->gameOver; });
  }
};

}  // namespace arcade::testing
