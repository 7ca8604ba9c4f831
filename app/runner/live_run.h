#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/runner/app_session.h"

namespace gb::app {

struct LiveRunConfig {
  const SceneRegistry* scenes = nullptr;  // null: no scenes
  std::string dataDir;                    // must exist
  std::uint64_t seed = 1;
  double frame = 1.0 / 60.0;                        // seconds per frame
  std::optional<double> seconds;                    // app time until it quits; none: until Finish
  bool quiet = false;                               // print nothing
  std::string screenshot;                           // "": none; else a PNG of the final frame
  std::function<void(const TraceEvent&)> listener;  // also hears every event of the trace
};

// The app as a person runs it (`gamebox run`, `gamebox window`): the default host policy, the
// trace printed as it happens, fixed frames until the time is up or the app quits by itself,
// then quit (saving). The caller owns the loop: Start, Step while true, Finish.
class LiveRun {
 public:
  LiveRun(LiveRunConfig config, std::ostream& out);

  // A fresh app and its first frame.
  void Start();
  // The next frame. False, without a frame, once the time is up; false after a frame in which
  // the app quit.
  bool Step();
  // The final screenshot (when asked for), then quit (saving).
  void Finish();

  Engine& engine() const { return *session_.engine(); }
  SimulatedHost& host() const { return *session_.host(); }
  bool running() const { return session_.running(); }
  // Seconds of app time since Start.
  double now() const;
  // A PNG of the current frame and its trace line; false (and `error`) on failure.
  bool Screenshot(const std::string& path, std::string* error);

 private:
  void Print(const std::string& line);

  LiveRunConfig config_;
  std::ostream& out_;
  AppSession session_;
  float dt_;
  long long framesLeft_ = 0;  // < 0: no limit
};

}  // namespace gb::app
