/*
 * Keeps keyframes sorted by time and interpolates between the two around the requested time; both
 * ways of adding keys preserve the order that the binary searches need.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>

namespace gb {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(Keyframe key) {
  // A key with the same time as existing ones goes after them, as the stable sort also leaves it.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  float u = (time - a.time) / span;
  // The earlier key's mode governs the whole segment. With Smooth, u = 0.25 becomes 0.0625 * 2.5 =
  // 0.15625.
  switch (a.interpolation) {
    case Interpolation::Step:
      return a.value;
    case Interpolation::Smooth:
      u = u * u * (3 - 2 * u);
      break;
    case Interpolation::Linear:
      break;
  }
  return a.value + (b.value - a.value) * u;
}

}  // namespace gb
