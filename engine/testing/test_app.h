#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/internal/engine.h"
#include "engine/core/internal/gestures.h"
#include "engine/host/simulated_host.h"

namespace gb::testing {

// A whole app run for tests: an engine with a simulated host and its own fresh data folder,
// stepped with a fixed frame time.
class TestApp {
 public:
  using ModuleHook = std::function<void(std::vector<std::unique_ptr<EngineModule>>&)>;
  // `scenes` null: no scenes. `adjustModules` may change the engine's module list.
  explicit TestApp(const SceneRegistry* scenes = nullptr, uint64_t seed = 1,
                   ModuleHook adjustModules = {});
  ~TestApp();
  TestApp(const TestApp&) = delete;
  TestApp& operator=(const TestApp&) = delete;

  Engine& engine() { return *engine_; }
  SimulatedHost& host() { return *host_; }
  const std::string& dataDir() const { return dataDir_; }

  // StartApp and one frame, so the first scene is loaded and awake.
  void Start();
  void Frames(int n);
  // Frames of `dt` until `seconds` have passed.
  void Run(float seconds);
  // Quit (saving the store) and start a new app run on the same data folder.
  void Restart();
  // Simulated crash: the engine goes away without saving.
  void Kill();

  // A player's taps, drags and back key on this app, one frame of `dt` a step.
  Gestures gestures();
  // Down and up on the screen point of the active object with that name or path; false (and no
  // input) when there is no such object or it has no screen point.
  bool Tap(const std::string& nameOrPath);
  // The back key: down, one frame, up, one frame.
  void Back();

  bool Logged(std::string_view text) const { return engine_->log().Contains(text); }
  int LogCount(std::string_view text) const { return engine_->log().Count(text); }
  std::string ActiveScene() const { return engine_->activeScene().name; }

  float dt = 1.0f / 60.0f;

 private:
  void Create();
  const SceneRegistry* scenes_;
  uint64_t seed_;
  ModuleHook adjustModules_;
  std::string dataDir_;
  std::unique_ptr<SimulatedHost> host_;
  std::unique_ptr<Engine> engine_;
};

// Makes a unique empty folder under the system's temporary folder.
std::string MakeTempDir(const std::string& prefix);

}  // namespace gb::testing
