#pragma once

// Test support: the kitchen's scenes behind a small first scene that makes the game's kept
// objects (the sound service and the reward router) the way the launcher's splash does, with
// stand-ins for the launcher's two scenes; and a player's fingers on them.
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/testing/test_app.h"
#include "engine/testing/ui_test_scene.h"

namespace kitchen::testing {

// Index 0 makes the kept objects and stays; the kitchen's scenes keep their names and indices.
gb::SceneRegistry& Scenes();

class KitchenApp {
 public:
  KitchenApp();
  gb::testing::TestApp& app() { return *app_; }

  // Starts the app (the first scene), then loads `scene` and runs one frame in it.
  void Start(const std::string& scene = "");
  void Load(const std::string& scene);
  void Run(float seconds) { app_->Run(seconds); }
  void Frames(int n) { app_->Frames(n); }
  std::string Scene() const { return app_->ActiveScene(); }
  bool Tap(const std::string& path) { return app_->Tap(path); }
  // Press on `from`, moves over `seconds`, the finger still for `hold` seconds, release.
  bool Drag(const std::string& from, const std::string& to, float seconds = 0.3f, float hold = 0);
  bool DragPoints(gb::Vector2 from, gb::Vector2 to, float seconds = 0.3f, float hold = 0);
  gb::Vector2 PointOf(const std::string& path);
  bool Logged(const std::string& text) const { return app_->Logged(text); }
  int LogCount(const std::string& text) const { return app_->LogCount(text); }
  // The object (active or not) at `path` in the loaded scenes; null when none.
  gb::SceneObject* Find(const std::string& path) const;
  // The text of the object at `path`; "" without one.
  std::string TextOf(const std::string& path) const;
  bool Active(const std::string& path) const;
  // Host calls made so far with that method.
  int HostCalls(const std::string& method) const;
  // The host's answer "true" to the video request, delivered at the next frame.
  void WatchVideo();

 private:
  std::unique_ptr<gb::testing::TestApp> app_;
};

}  // namespace kitchen::testing
