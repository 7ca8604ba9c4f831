#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/runner/app_session.h"
#include "app/scenario/scenario.h"
#include "engine/core/internal/engine.h"
#include "engine/core/internal/gestures.h"
#include "engine/host/simulated_host.h"

namespace gb::app {

struct RunnerConfig {
  const SceneRegistry* scenes = nullptr;        // null: no scenes
  std::string dataDir;                          // must exist; the store lives here across `restart`
  bool temporaryData = false;                   // dataDir is removed after the run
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
  double gameSeconds = 0;  // app time played, over every restart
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
  // Sounds (what, clip, object path), app requests (request, detail), saves, scene changes.
  struct SeenEvent {
    double time;
    std::string name;
    std::string value;
    std::string detail;
  };
  // What an `expect` of one kind has consumed so far.
  struct Seen {
    std::vector<SeenEvent> events;
    size_t cursor = 0;  // first event after the last match
  };

  // Set-up.
  void Do(const cmd::Seed& c);
  void Do(const cmd::Frame& c);
  void Do(const cmd::Pref& c);
  void Do(const cmd::HostAnswer& c);
  void Do(const cmd::Screen& c);
  void Do(const cmd::Clock& c);
  // Run.
  void Do(const cmd::Start& c);
  void Do(const cmd::Run& c);
  void Do(const cmd::Frames& c);
  void Do(const cmd::Answer& c);
  void Do(const cmd::Call& c);
  void Do(const cmd::Send& c);
  void Do(const cmd::Load& c);
  void Do(const cmd::ClockAdvance& c);
  void Do(const cmd::Tap& c);
  void Do(const cmd::Drag& c);
  void Do(const cmd::Hold& c);
  void Do(const cmd::Press& c);
  void Do(const cmd::Move& c);
  void Do(const cmd::Release& c);
  void Do(const cmd::KeyBack& c);
  void Do(const cmd::Key& c);
  void Do(const cmd::Focus& c);
  void Do(const cmd::Pause& c);
  void Do(const cmd::Kill& c);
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
  void Do(const cmd::ExpectAudio& c);
  void Do(const cmd::ExpectNoAudio& c);
  void Do(const cmd::ExpectApp& c);
  void Do(const cmd::ExpectSaved& c);
  void Do(const cmd::ExpectLoaded& c);
  void Do(const cmd::ExpectField& c);
  void Do(const cmd::ExpectPixel& c);
  void Do(const cmd::ExpectTexel& c);

  // Runs one command; a command that needs the app fails while it is killed.
  template <class C>
  void Dispatch(const C& c);
  void CreateApp();
  void StartApp();
  void StopApp();
  void OnTrace(const TraceEvent& event);
  double Now() const;
  void Frame();
  void Frames(long long n);
  // Taps, drags and the back key on the current app, one runner frame a step.
  gb::Gestures Gestures();
  // Where a pointer gesture lands on the object or point; fails the step when it cannot tell.
  std::optional<Vector2> PointOf(const std::string& object);
  std::optional<Vector2> PointOf(const cmd::Target& target);
  // An object by name or path, `camera` for the main camera's; inactive ones only when asked.
  SceneObject* Lookup(const std::string& object, bool includeInactive) const;
  bool ActiveObjectOrFail(const std::string& object, SceneObject*& out);
  // The arguments as the method takes them; fails the step (and returns null) when they do not
  // fit. `who` names the method in the failure.
  std::optional<MethodArgs> MethodArgsOrFail(const MethodInfo* method, const std::string& who,
                                             const std::vector<cmd::Value>& values);
  // Consumes the first event from the cursor on that `match` accepts.
  bool Consume(Seen& seen, const std::function<bool(const SeenEvent&)>& match);
  std::string SeenSince(const Seen& seen,
                        const std::function<std::string(const SeenEvent&)>& text) const;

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
  Seen audio_, app_, saves_, loads_;
  int screenWidth_ = 0, screenHeight_ = 0;  // 0: the engine's default
  DateTime clockStart_ = AppClock::DefaultStart();
  std::map<int, Vector2> fingers_;  // pressed by `press`, not yet released
  int killedAt_ = 0;                // line of the `kill` while the app is dead

  AppSession session_;
  // The session's current app, for short access.
  SimulatedHost* host_ = nullptr;
  Engine* engine_ = nullptr;
};

}  // namespace gb::app
