#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/animation/animation_curve.h"
#include "engine/math/vector3.h"

namespace gb {

class SceneObject;

// How a tween's progress (0..1 of a leg) maps to the value.
enum class TweenEase : std::uint8_t { Linear, EaseOutBounce };

// What a tween drives. The value runs from `from` to `to`; each kind applies it in its own way.
enum class TweenProperty : std::uint8_t {
  Position,       // world position
  LocalPosition,  // the local position's axes in `axes` (1 x, 2 y, 4 z)
  LocalEulerZ,    // the local Euler z angle, degrees (x and y are kept)
  LocalScale,     // the local scale's axes in `axes`
  LocalRotateBy,  // an angle (degrees) added about one local axis (`axes` 1 x, 2 y, 4 z)
  Alpha,          // a canvas group's alpha, else a sprite renderer's, else a UI graphic's
};

// A running tween, named by its id. Setters act on the tween while it runs; on a tween that has
// ended (or was cancelled) they do nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::uint64_t id) : id_(id) {}

  TweenHandle& SetEase(TweenEase ease);
  // The curve maps the leg's progress to the value's progress (0 = from, 1 = to).
  TweenHandle& SetCurve(AnimationCurve curve);
  // Out and back `loops` times (each leg lasts the tween's time); loops < 1: for ever.
  TweenHandle& SetLoopPingPong(int loops = -1);
  // Runs once, after the end value has been applied. Not run when the tween is cancelled.
  TweenHandle& SetOnComplete(std::function<void()> onComplete);

  std::uint64_t id() const { return id_; }
  bool IsRunning() const;

 private:
  std::uint64_t id_ = 0;
};

// Tweens in game time (scaled by the time scale), advanced after Update (frame step 6). A tween
// started in a frame first moves in the next frame; a leg reaches its exact end value in the
// first frame at or after its end, then the next leg counts from there and, after the last,
// the completion runs. A destroyed object's tweens end silently.
class Tween {
 public:
  static TweenHandle Move(SceneObject* object, Vector3 to, float time);
  static TweenHandle MoveLocal(SceneObject* object, Vector3 to, float time);
  static TweenHandle MoveLocalY(SceneObject* object, float to, float time);
  // From the current local Euler z angle to `to` (degrees; no wrapping, so 350 → 440 turns 90).
  static TweenHandle RotateZ(SceneObject* object, float to, float time);
  // Turns by `angle` degrees added to the start rotation about the local `axis` (1 x, 2 y, 4 z);
  // the path is the angle itself, so -360 turns once and ends where it began.
  static TweenHandle RotateBy(SceneObject* object, float angle, unsigned axis, float time);
  static TweenHandle Scale(SceneObject* object, Vector3 to, float time);
  // One axis of the local scale (1 x, 2 y, 4 z).
  static TweenHandle ScaleAxis(SceneObject* object, unsigned axis, float to, float time);
  static TweenHandle Alpha(SceneObject* object, float to, float time);

  // Ends every tween of the object (not of its children), without completions.
  static void Cancel(SceneObject* object);
  static void Cancel(TweenHandle handle);
  static bool IsTweening(SceneObject* object);
  // Tweens running in the engine.
  static int Count();

  // The general form the helpers above use: from the property's current value.
  static TweenHandle Start(SceneObject* object, TweenProperty property, Vector3 to, float time,
                           unsigned axes = 7);
};

// The ease curves, for tests and for tools.
float EaseValue(TweenEase ease, float t);

}  // namespace gb
