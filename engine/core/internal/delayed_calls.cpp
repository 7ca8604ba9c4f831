/*
 * Holds delayed method calls in one vector and runs those that are due. Cancelling only marks an
 * entry, so a called method can cancel others without shifting the entries being walked; RunDue
 * erases marked and dead ones at the end.
 */
#include "engine/core/internal/delayed_calls.h"

#include <algorithm>

#include "engine/core/component.h"

namespace gb {

void DelayedCalls::Add(Component* target, std::string method, double due, float period,
                       uint64_t frame) {
  entries_.push_back(Entry{target->lifeToken(), target, std::move(method), due, period, frame, false});
}

void DelayedCalls::Cancel(const Component* target) {
  for (auto& e : entries_)
    if (e.target == target) e.cancelled = true;
}

void DelayedCalls::Cancel(const Component* target, std::string_view method) {
  for (auto& e : entries_)
    if (e.target == target && e.method == method) e.cancelled = true;
}

bool DelayedCalls::IsPending(const Component* target) const {
  for (auto& e : entries_)
    if (e.target == target && !e.cancelled && e.token->target) return true;
  return false;
}

bool DelayedCalls::IsPending(const Component* target, std::string_view method) const {
  for (auto& e : entries_)
    if (e.target == target && e.method == method && !e.cancelled && e.token->target) return true;
  return false;
}

void DelayedCalls::RunDue(double gameTime, uint64_t frame,
                          const std::function<void(Component*, const std::string&)>& call) {
  // Calls added while this walk runs lie past n and wait for a later one.
  std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (e.cancelled || !e.token->target) {
      e.cancelled = true;
      continue;
    }
    // An entry never runs in the frame that added it or last ran it. The tolerance lets a call due
    // at 1.0 run at 0.999995.
    if (frame <= e.frame || gameTime + 1e-5 < e.due) continue;  // float frame times
    Component* target = e.target;
    std::string method = e.method;
    if (e.period < 0) {
      e.cancelled = true;
    } else {
      // Counts from the due time, not from now: with period 1, a call due at 2 but run at 5 is
      // next due at 3, so it catches up one call a frame.
      e.due += std::max(e.period, 0.0f);
      e.frame = frame;
    }
    call(target, method);  // may add entries: `e` is not used after this
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.token->target; });
}

}  // namespace gb
