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

// The running tweens, kept densely in start order; a frame visits only these. What a frame
// reads of a tween sits in one small record (`Motion`, a cache line); what only starting,
// setters and completions need sits beside it at the same index (`Extra`).
class TweenModule : public EngineModule {
 public:
  struct Motion {
    // Read without its handle while no object has died since the last step (objects are
    // freed only after they die, so the pointer is good then).
    SceneObject* object = nullptr;
    Vector3 from, to;
    float time = 0;
    float elapsed = 0;
    int legsLeft = 1;              // legs still to run, this one included; < 0: for ever
    std::uint64_t startFrame = 0;  // the frame it was started in
    TweenProperty property = TweenProperty::Position;
    TweenEase ease = TweenEase::Linear;
    std::uint8_t axes = 7;
    bool backwards = false;
    bool ended = false;
    bool curved = false;  // the Extra's curve maps the progress instead of the ease
  };
  struct Extra {
    std::uint64_t id = 0;
    Ref<SceneObject> object;
    SceneObject* raw = nullptr;  // for matching a cancel against a live object
    Quaternion startRotation;    // LocalRotateBy turns from here
    std::shared_ptr<const AnimationCurve> curve;
    std::function<void()> onComplete;
  };
  // A running tween's two records, valid until the next start or step.
  struct Entry {
    Motion& motion;
    Extra& extra;
  };

  std::uint64_t Add(Motion motion, Extra extra);
  std::optional<Entry> Find(std::uint64_t id);
  void Cancel(SceneObject* object);
  void Cancel(std::uint64_t id);
  bool IsTweening(const SceneObject* object) const;
  int Count() const;

  void Animate(float dt, float unscaledDt) override;
  void OnObjectDestroying(SceneObject& /*object*/) override { ++deaths_; }

  // The property's current value as a tween reads it.
  static Vector3 Read(SceneObject& object, TweenProperty property);

 private:
  void Apply(std::size_t i, SceneObject& object, float progress);
  SceneObject* Target(std::size_t i) const { return extras_[i].object.get(); }

  std::vector<Motion> motions_;
  std::vector<Extra> extras_;  // same length and order as motions_
  std::uint64_t nextId_ = 1;
  bool dirty_ = false;            // some tweens ended and wait to be dropped
  std::uint64_t deaths_ = 0;      // objects that died, counted by the engine's notices
  std::uint64_t deathsSeen_ = 0;  // ... as of the last step's check
};

}  // namespace gb
