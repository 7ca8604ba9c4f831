#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/internal/engine.h"
#include "engine/host/simulated_host.h"

namespace gb::app {

// One app run against a simulated host: the engine, its host and trace listener, and the frame
// step that honours the app's own quit request. The scenario runner and the live front ends
// (`run`, `window`) all drive the app through it.
class AppSession {
 public:
  struct Config {
    const SceneRegistry* scenes = nullptr;  // null: no scenes
    std::string dataDir;                    // the store's folder
    std::uint64_t seed = 1;
    std::vector<SimulatedHost::Policy> policies;  // how the host answers
    // Tests may change the engine's module list (see EngineConfig).
    std::function<void(std::vector<std::unique_ptr<EngineModule>>&)> adjustModules;
    int screenWidth = EngineConfig{}.screenWidth;
    int screenHeight = EngineConfig{}.screenHeight;
    // The date and time the app reads: fixed from `clockStart` on, or the machine's.
    DateTime clockStart = AppClock::DefaultStart();
    bool machineClock = false;
    bool temporaryData = false;  // dataDir is removed after the run: saves need not reach disk
  };

  explicit AppSession(std::function<void(const TraceEvent&)> onTrace);
  ~AppSession();
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  // A new engine and host (not yet started); an earlier app goes away without quitting.
  void Create(const Config& config);
  // One frame; when the app asked to quit (Application::Quit) it does, as a real process would.
  void Frame(float dt);
  // Quit (saving) and let the app go.
  void Stop();
  // The process dies: nothing runs or is saved any more; the app is no longer running.
  void Kill();
  // A PNG of what the screen shows now; false (and `error`) on failure.
  bool Screenshot(const std::string& path, std::string* error) const;

  Engine* engine() const { return engine_.get(); }
  SimulatedHost* host() const { return host_.get(); }
  bool running() const { return engine_ && engine_->running(); }

 private:
  std::function<void(const TraceEvent&)> onTrace_;
  std::unique_ptr<SimulatedHost> host_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace gb::app
