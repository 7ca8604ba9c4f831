/*
 * Plays the app live: Start creates the session and runs the first frame, Step runs one more until
 * the time is up or the app ends, and Finish takes the requested screenshot and stops the session.
 * Trace events come in through the session's callback.
 */
#include "app/runner/live_run.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/runner/host_policy.h"
#include "app/runner/trace_formatter.h"

namespace gb::app {

LiveRun::LiveRun(LiveRunConfig config, std::ostream& out)
    : config_(std::move(config)),
      out_(out),
      session_([this](const TraceEvent& e) {
        Print(TraceFormatter::Line(e.time, TraceFormatter::EventText(e)));
        // Outside the quiet check in Print, so the listener hears events even when nothing is
        // printed.
        if (config_.listener) config_.listener(e);
      }),
      dt_(static_cast<float>(config_.frame)) {}

void LiveRun::Start() {
  AppSession::Config config{config_.scenes, config_.dataDir, config_.seed, HostPolicy::Defaults()};
  config.machineClock = true;  // played live: the date and time are the machine's
  session_.Create(config);
  // The first frame counts towards the time: `--seconds 10` at 1/60 s is 600 frames.
  framesLeft_ =
      config_.seconds ? std::llround(std::max(0.0, *config_.seconds - config_.frame) / dt_) : -1;
  session_.engine()->StartApp();
  session_.Frame(dt_);
}

bool LiveRun::Step() {
  if (!session_.running() || framesLeft_ == 0) return false;
  // A negative count means no time limit and is left alone; 0 ends the run.
  if (framesLeft_ > 0) --framesLeft_;
  session_.Frame(dt_);
  return session_.running();
}

void LiveRun::Finish() {
  // Has to come before Stop, which lets the engine go.
  if (!config_.screenshot.empty() && session_.running()) {
    std::string error;
    if (!Screenshot(config_.screenshot, &error))
      out_ << "gamebox: screenshot " << config_.screenshot << ": " << error << "\n";
  }
  session_.Stop();
}

double LiveRun::now() const {
  // There is no engine before Start or after Finish; the time is then 0.
  return session_.engine() ? session_.engine()->time().realtime : 0.0;
}

bool LiveRun::Screenshot(const std::string& path, std::string* error) {
  if (!session_.Screenshot(path, error)) return false;
  Print(TraceFormatter::Line(now(), "screenshot " + path));
  return true;
}

void LiveRun::Print(const std::string& line) {
  if (!config_.quiet) out_ << line << '\n';
}

}  // namespace gb::app
