/*
 * Holds a clip's events and curves and works out which events a stretch of time passes. AddEvent
 * keeps the list sorted, and CollectEvents relies on that to report events in order. It hands out
 * pointers into the list, which a later AddEvent can invalidate.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace gb {

namespace {
// A huge frame over a tiny looping clip would meet its events millions of times: only the last
// loops count.
constexpr double kMaxLoopsPerStep = 1000;
}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length,
                                                     WrapMode wrapMode) {
  auto c = std::make_shared<AnimationClip>();
  c->name = std::move(name);
  c->length = length < 0 ? 0 : length;
  c->wrapMode = wrapMode;
  return c;
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // Finds the place after events of equal time, which keeps them in the order they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve,
                             std::string propertyName) {
  // Path, property and property name together identify a curve; setting the same three again
  // replaces it.
  for (auto& b : curves) {
    if (b.path == path && b.property == property && b.propertyName == propertyName) {
      b.curve = std::move(curve);
      return;
    }
  }
  curves.push_back({std::move(path), property, std::move(propertyName), std::move(curve)});
}

void AnimationClip::CollectEvents(double from, double to, bool includeFrom,
                                  std::vector<const AnimationEvent*>& out) const {
  if (events_.empty() || to < from) return;
  auto inWindow = [&](double t) { return (t > from || (includeFrom && t == from)) && t <= to; };
  const double len = length;
  if (!isLooping() || len <= 0) {
    for (const auto& e : events_) {
      // An event placed beyond the clip's end is met at the end.
      double t = std::clamp<double>(e.time, 0.0, len);
      if (inWindow(t)) out.push_back(&e);
    }
    return;
  }
  double first = std::floor(from / len);
  double last = std::floor(to / len);
  if (last - first > kMaxLoopsPerStep) first = last - kMaxLoopsPerStep;
  // With length 2, an event at 0.5 and a move from 1.5 to 4.6, loops 0 to 2 give 0.5, 2.5 and 4.5,
  // of which the last two are met.
  for (double k = first; k <= last; ++k) {
    for (const auto& e : events_) {
      double t = k * len + std::clamp<double>(e.time, 0.0, len);
      if (inWindow(t)) out.push_back(&e);
    }
  }
}

}  // namespace gb
