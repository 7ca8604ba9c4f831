#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/method_arg.h"

namespace gb {

// A call that a clip makes when its time passes `time`: the named method on every component
// of the animated object that has it (a receiver is required).
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  MethodArg arg;  // none, int, float or string
};

// What a curve drives, on the animated object or on a child reached by a relative path.
enum class AnimatedProperty {
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ,
  LocalEulerAnglesX,
  LocalEulerAnglesY,
  LocalEulerAnglesZ,
  ColorR,  // through the object's IColorTarget
  ColorG,
  ColorB,
  ColorA,
  Active,  // the object's own active flag: on at 0.5 and above
  Float,   // a named float of a component (IFloatPropertyTarget), see `propertyName`
};

struct CurveBinding {
  std::string path;  // "" for the animated object itself, else "Child/Grandchild"
  AnimatedProperty property = AnimatedProperty::LocalPositionX;
  std::string propertyName;  // for AnimatedProperty::Float
  AnimationCurve curve;
};

enum class WrapMode {
  Once,          // plays to the end; a legacy Animation then stops
  Loop,          // starts over at the end
  ClampForever,  // holds the last frame and keeps playing
};

// Scene data: a clip with a length, events at times and key-framed properties. Shared by the
// animators and animations that play it.
class AnimationClip {
 public:
  static std::shared_ptr<AnimationClip> Create(std::string name, float length,
                                               WrapMode wrapMode = WrapMode::Once);

  std::string name;
  float length = 0;  // seconds
  WrapMode wrapMode = WrapMode::Once;
  bool isLooping() const { return wrapMode == WrapMode::Loop; }

  // Events, kept in time order (events at the same time in the order they were added).
  const std::vector<AnimationEvent>& events() const { return events_; }
  void AddEvent(AnimationEvent event);
  std::vector<CurveBinding> curves;
  void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve,
                std::string propertyName = "");

  // The events met when the clip's unwrapped time moves from `from` to `to` (forward), in
  // order: each loop of a looping clip meets them again; a clip that does not loop meets them
  // once. `includeFrom` counts an event exactly at `from` (the start of a state).
  void CollectEvents(double from, double to, bool includeFrom,
                     std::vector<const AnimationEvent*>& out) const;

 private:
  std::vector<AnimationEvent> events_;
};

}  // namespace gb
