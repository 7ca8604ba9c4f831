#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/runner/app_session.h"
#include "app/scenario/scenario.h"
#include "engine/core/internal/gestures.h"
#include "engine/core/internal/engine.h"
#include "engine/host/simulated_host.h"

namespace gb::app {

struct RunnerConfig {
  const SceneRegistry* scenes = nullptr;        // null: no scenes
  std::string dataDir;                          // must exist; the store lives here across `restart`
  std::uint64_t seed = 1;                       // unless the scenario says `seed`
  double frame = 1.0 / 60.0;                    // unless the scenario says `frame`
  std::vector<SimulatedHost::Policy> policies;  // answered before the scenario's own
  bool quiet = false;                           // only FAIL lines
  std::string screenshot;                       // "": none; else a PNG of the final frame
  // Tests may change the engine's module list (see EngineConfig).
  std::function<void(std::vector<std::unique_ptr<EngineModule>>&)> adjustModules;
};

struct RunResult {
  int passed = 0;
  int failed = 0;
};

// Plays one scenario against a fresh app with a simulated host, printing the trace and the
// outcome of every expectation to `out`. After the last line the app quits (saving).
class ScenarioRunner {
 public:
  ScenarioRunner(RunnerConfig config, std::ostream& out);
  ~ScenarioRunner();
  ScenarioRunner(const ScenarioRunner&) = delete;
  ScenarioRunner& operator=(const ScenarioRunner&) = delete;

  RunResult Play(const Scenario& scenario);
  // Writes a PNG of the current frame to `path`; prints a trace line naming `shown` (default:
  // the path); false (and `error`) on failure.
  bool Screenshot(const std::string& path, std::string* error, const std::string& shown = "");

 private:
  struct SeenCall {
    double time;
    std::string method;
    std::string kind;  // "", "int" or "string"
    std::string value;
  };
  struct SeenLog {
    double time;
    std::string text;
  };

  // Set-up.
  void Do(const cmd::Seed& c);
  void Do(const cmd::Frame& c);
  void Do(const cmd::Pref& c);
  void Do(const cmd::HostAnswer& c);
  // Run.
  void Do(const cmd::Start& c);
  void Do(const cmd::Run& c);
  void Do(const cmd::Frames& c);
  void Do(const cmd::Answer& c);
  void Do(const cmd::Call& c);
  void Do(const cmd::Send& c);
  void Do(const cmd::Tap& c);
  void Do(const cmd::Drag& c);
  void Do(const cmd::KeyBack& c);
  void Do(const cmd::Focus& c);
  void Do(const cmd::Restart& c);
  void Do(const cmd::Screenshot& c);
  // Expectations.
  void Do(const cmd::ExpectScene& c);
  void Do(const cmd::ExpectHost& c);
  void Do(const cmd::ExpectNoHost& c);
  void Do(const cmd::ExpectPref& c);
  void Do(const cmd::ExpectNoPref& c);
  void Do(const cmd::ExpectLog& c);
  void Do(const cmd::ExpectNoLog& c);
  void Do(const cmd::ExpectActive& c);
  void Do(const cmd::ExpectText& c);

  void CreateApp();
  void StartApp();
  void StopApp();
  void OnTrace(const TraceEvent& event);
  double Now() const;
  void Frame();
  void Frames(long long n);
  // Taps, drags and the back key on the current app, one runner frame a step.
  gb::Gestures Gestures();
  // Where a pointer gesture lands on the object; fails the step when it cannot tell.
  std::optional<Vector2> PointOf(const std::string& object);
  bool ActiveObjectOrFail(const std::string& object, SceneObject*& out);

  void Print(const std::string& line);
  void Pass();
  void Fail(const std::string& reason);
  void Check(bool held, const std::string& reason) { held ? Pass() : Fail(reason); }

  std::string CallText(const SeenCall& call) const;

  RunnerConfig config_;
  std::ostream& out_;

  // One scenario.
  const Scenario* scenario_ = nullptr;
  const Command* command_ = nullptr;
  std::uint64_t seed_ = 1;
  float dt_ = 1.0f / 60.0f;
  std::vector<cmd::Pref> prefs_;
  std::vector<SimulatedHost::Policy> policies_;
  RunResult result_;
  std::vector<SeenCall> calls_;
  size_t callCursor_ = 0;  // first call after the last matched `expect host`
  std::vector<SeenLog> logs_;
  size_t logCursor_ = 0;  // first line after the last matched `expect log`
  double timeBase_ = 0;   // scenario time at which the current app run began
  bool muted_ = false;

  AppSession session_;
  // The session's current app, for short access.
  SimulatedHost* host_ = nullptr;
  Engine* engine_ = nullptr;
};

}  // namespace gb::app
