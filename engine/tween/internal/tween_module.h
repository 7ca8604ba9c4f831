#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/internal/engine_module.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

namespace gb {

// The running tweens, kept densely in start order; a frame visits only these.
class TweenModule : public EngineModule {
 public:
  struct State {
    std::uint64_t id = 0;
    Ref<SceneObject> object;
    SceneObject* raw = nullptr;  // for matching a cancel against a live object
    TweenProperty property = TweenProperty::Position;
    unsigned axes = 7;
    Vector3 from, to;
    Quaternion startRotation;  // LocalRotateBy turns from here
    float time = 0;
    float elapsed = 0;
    TweenEase ease = TweenEase::Linear;
    std::shared_ptr<const AnimationCurve> curve;
    int legsLeft = 1;  // legs still to run, this one included; < 0: for ever
    bool backwards = false;
    std::uint64_t startFrame = 0;  // the frame it was started in
    bool ended = false;
    std::function<void()> onComplete;
  };

  std::uint64_t Add(State state);
  State* Find(std::uint64_t id);
  void Cancel(SceneObject* object);
  void Cancel(std::uint64_t id);
  bool IsTweening(const SceneObject* object) const;
  int Count() const;

  void Animate(float dt, float unscaledDt) override;

  // The property's current value as a tween reads it.
  static Vector3 Read(SceneObject& object, TweenProperty property);
  static void Apply(State& s, float progress);

 private:
  std::vector<State> tweens_;
  std::uint64_t nextId_ = 1;
  bool dirty_ = false;  // some tweens ended and wait to be dropped
};

}  // namespace gb
