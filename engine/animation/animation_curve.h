#pragma once

#include <vector>

namespace gb {

// How a curve goes from one key to the next.
enum class Interpolation {
  Linear,
  Step,    // holds the key's value until the next key
  Smooth,  // eases out of the key and into the next (flat tangents)
};

struct Keyframe {
  float time = 0;
  float value = 0;
  Interpolation interpolation = Interpolation::Linear;  // towards the next key
};

// A float over time. Before the first key it is the first key's value, after the last the
// last one's; an empty curve is 0.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::vector<Keyframe> keys);  // NOLINT: a curve is its keys
  static AnimationCurve Constant(float value) { return AnimationCurve({{0, value}}); }

  float Evaluate(float time) const;
  void AddKey(Keyframe key);  // keeps the keys in time order
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace gb
