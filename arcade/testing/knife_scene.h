#pragma once

#include <gtest/gtest.h>

#include <string>

#include "arcade/knife/circle.h"
#include "arcade/knife/game2_manager.h"
#include "arcade/knife/game_play_manager.h"
#include "arcade/knife/knife_hop.h"
#include "arcade/testing/box_scenes.h"
#include "engine/testing/test_app.h"

namespace arcade::testing {

// The knife game's "Game2" entered from the box menu (whose audio controller it uses).
struct KnifePlayScene : ::testing::Test {
  gb::testing::TestApp app{&BoxScenes()};
  void SetUp() override {
    app.Start();
    gb::SceneManager::LoadScene("MainMenu");
    app.Frames(2);
    gb::SceneManager::LoadScene("Game2");
    app.Frames(2);
  }
  GamePlayManager* play() { return GamePlayManager::instance.get().get(); }
  Circle* log() { return play()->currentCircle.get(); }
  static bool Shown(const gb::Ref<gb::SceneObject>& o) { return o && o->activeInHierarchy(); }
  // A tap anywhere: the waiting knife is thrown.
  void Throw() { app.gestures().Tap({540, 300}); }
  // Frames until `done` holds, at most `limit`; false when it never did.
  template <class F>
  bool FramesUntil(F done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      app.Frames(1);
    }
    return done();
  }
  // The log in play bursts at once as if its last knife had stuck; `stage` is the one cleared.
  void Burst(int stage) {
    Game2Manager::SetStage(stage);
    log()->RelaseAllKnife();
  }
};

}  // namespace arcade::testing
