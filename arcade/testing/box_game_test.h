#pragma once

// A box game's scene in a test app: the box menu first (its audio controller), then the game's
// scene; frames until something happens.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "arcade/testing/box_scenes.h"
#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace arcade::testing {

struct BoxGameTest : ::testing::Test {
  BoxGameTest(std::string scene, uint64_t seed)
      : app(&BoxScenes(), seed), scene_(std::move(scene)) {}
  gb::testing::TestApp app;

  void SetUp() override {
    app.Start();
    gb::SceneManager::LoadScene("MainMenu");  // the box's audio controller
    app.Frames(2);
    Enter();
  }
  // The game's scene (again).
  void Enter() {
    gb::SceneManager::LoadScene(scene_);
    app.Frames(2);
  }

  static bool Shown(const gb::SceneObject* o) { return o && o->activeInHierarchy(); }
  template <class T>
  static bool Shown(const gb::Ref<T>& r) {
    if constexpr (std::is_same_v<T, gb::SceneObject>)
      return Shown(r.get());
    else
      return r && Shown(r->gameObject());
  }

  // Frames until `done` (at most `limit`); true when it came.
  template <class F>
  bool RunUntil(F done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      app.Frames(1);
    }
    return done();
  }

 private:
  std::string scene_;
};

}  // namespace arcade::testing
