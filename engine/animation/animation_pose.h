#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace gb {

class SceneObject;

// The values that clips give to properties at one moment, before they are written to the
// objects. Blending (cross-fades, layers) works on poses.
class AnimationPose {
 public:
  struct Entry {
    std::string path;
    AnimatedProperty property;
    std::string propertyName;
    float value;
  };

  // Adds the clip's curve values at `clipTime` (seconds into the clip), replacing entries of
  // the same properties.
  void Sample(const AnimationClip& clip, float clipTime);
  void Set(const std::string& path, AnimatedProperty property, const std::string& propertyName,
           float value);
  const Entry* Find(const std::string& path, AnimatedProperty property,
                    const std::string& propertyName) const;
  // Moves this pose towards `other` by `weight` (0..1). Properties that only `other` has start
  // from their current value on the objects below `root`.
  void BlendTowards(const AnimationPose& other, float weight, SceneObject& root);
  // Writes the values to the objects below `root`. Paths that lead nowhere and properties the
  // object cannot take are skipped. Active flags are written last.
  void Apply(SceneObject& root) const;
  // The current value of a property on the objects below `root`.
  static bool Read(SceneObject& root, const std::string& path, AnimatedProperty property,
                   const std::string& propertyName, float& out);

  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace gb
