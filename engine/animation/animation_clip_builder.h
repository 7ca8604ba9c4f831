#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace gb {

// Terse authoring of clips in scene code:
//   auto close = AnimationClipBuilder("CurtainClose", 0.8f)
//                    .Event(0, "AnimEventHideSceneAnimStarted")
//                    .Curve(AnimatedProperty::LocalPositionY, {{0, 2400}, {0.8f, 0}})
//                    .Build();
// Paths are relative to the animated object ("" = the object itself).
class AnimationClipBuilder {
 public:
  AnimationClipBuilder(std::string name, float length);

  AnimationClipBuilder& Loop(bool loop = true);
  AnimationClipBuilder& Wrap(WrapMode mode);
  AnimationClipBuilder& Event(float time, std::string functionName, MethodArg arg = {});
  AnimationClipBuilder& Curve(AnimatedProperty property, std::vector<Keyframe> keys,
                              std::string path = "");
  // The same interpolation for every key.
  AnimationClipBuilder& Curve(AnimatedProperty property, std::vector<Keyframe> keys,
                              Interpolation interpolation, std::string path = "");
  // Local position, scale or colour as a whole, key by key (x, y, z / r, g, b, a curves).
  AnimationClipBuilder& Position(std::vector<std::pair<float, Vector3>> keys, std::string path = "",
                                 Interpolation interpolation = Interpolation::Linear);
  AnimationClipBuilder& Scale(std::vector<std::pair<float, Vector3>> keys, std::string path = "",
                              Interpolation interpolation = Interpolation::Linear);
  AnimationClipBuilder& ColorKeys(std::vector<std::pair<float, Color>> keys, std::string path = "",
                                  Interpolation interpolation = Interpolation::Linear);
  AnimationClipBuilder& RotationZ(std::vector<Keyframe> keys, std::string path = "");
  AnimationClipBuilder& Alpha(std::vector<Keyframe> keys, std::string path = "");
  // The active flag of the object or a child, switched at the key times.
  AnimationClipBuilder& Active(std::vector<std::pair<float, bool>> keys, std::string path = "");
  // A named float of a component (IFloatPropertyTarget).
  AnimationClipBuilder& Float(std::string propertyName, std::vector<Keyframe> keys,
                              std::string path = "");

  std::shared_ptr<AnimationClip> Build() const { return clip_; }
  operator std::shared_ptr<AnimationClip>() const { return clip_; }  // NOLINT

 private:
  AnimationClipBuilder& Vector(AnimatedProperty first, int count,
                               const std::vector<std::pair<float, std::vector<float>>>& keys,
                               const std::string& path, Interpolation interpolation);
  std::shared_ptr<AnimationClip> clip_;
};

}  // namespace gb
