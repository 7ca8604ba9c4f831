/*
 * Plays the host: each recorded call that matches a policy schedules an answer, and Tick moves the
 * due ones into the engine's answer queue. Answers injected through Answer() skip the schedule and
 * are queued directly. Without an attached engine, calls are still recorded but no answer is
 * queued.
 */
#include "engine/host/simulated_host.h"

#include <algorithm>

#include "engine/core/internal/engine.h"

namespace gb {

void SimulatedHost::Answer(const std::string& method, const std::string& value,
                           const std::string& object) {
  if (engine_) engine_->host().QueueAnswer({object, method, value});
}

void SimulatedHost::AddPolicy(Policy p) {
  auto same = std::find_if(policies_.begin(), policies_.end(),
                           [&](const Policy& q) { return q.call == p.call; });
  // Replaced in place, so OnCall finds at most one match per method.
  if (same != policies_.end())
    *same = std::move(p);
  else
    policies_.push_back(std::move(p));
}

long long SimulatedHost::Frame() const {
  return engine_ ? static_cast<long long>(engine_->time().frameCount) : 0;
}

void SimulatedHost::OnCall(const HostCall& call) {
  calls_.push_back(call);
  for (const auto& p : policies_) {
    if (p.call != call.method) continue;
    // A call at 2.0 s with a delay of 0.5 is due at 2.5. The answer is copied, so later policy
    // changes do not affect it.
    scheduled_.push_back({call.time + p.after, Frame(), HostAnswer{p.object, p.method, p.value}});
  }
}

void SimulatedHost::Tick(double realTime) {
  if (!engine_) return;
  // Stable: answers due at the same time keep the order of their calls.
  const long long frame = Frame();
  std::vector<Scheduled> keep;
  for (auto& s : scheduled_) {
    // The 1e-9 absorbs rounding in the sum of times. The frame test holds back even a zero delay:
    // a call made in frame 5 is answered from frame 6 on.
    if (s.due <= realTime + 1e-9 && s.frame < frame)
      engine_->host().QueueAnswer(s.answer);
    else keep.push_back(std::move(s));
  }
  scheduled_.swap(keep);
}

int SimulatedHost::CountCalls(const std::string& method) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                        [&](const HostCall& c) { return c.method == method; }));
}

}  // namespace gb
