/*
 * Turns calls on scene objects into records in the current engine's TweenModule and hands back
 * handles that carry just an id. The named helpers funnel into Start, which captures the starting
 * value, and each setter then looks the id up again, so it does nothing once the tween is gone.
 * With no current engine, starts give an empty handle and queries answer false or zero.
 */
#include "engine/tween/tween.h"

#include "engine/core/internal/engine.h"
#include "engine/tween/internal/tween_module.h"

namespace gb {

namespace {
TweenModule* Module() {
  Engine* e = Engine::current();
  return e ? e->GetModule<TweenModule>() : nullptr;
}
// Looked up afresh for each call, because an Entry's references hold only until the next start or
// step.
std::optional<TweenModule::Entry> Running(std::uint64_t id) {
  TweenModule* m = Module();
  return m ? m->Find(id) : std::nullopt;
}
}  // namespace

float EaseValue(TweenEase ease, float t) {
  switch (ease) {
    case TweenEase::Linear:
      return t;
    case TweenEase::EaseOutBounce: {
      // Four falling arcs, each lower, meeting 1 at their ends.
      constexpr float n = 7.5625f, d = 2.75f;
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) {
        // Shifts t to the arc's centre: at t = 0.5 it becomes about -0.045, giving 0.0156 + 0.75 =
        // 0.7656.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
      }
      if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
      }
      t -= 2.625f / d;
      return n * t * t + 0.984375f;
    }
  }
  return t;
}

TweenHandle& TweenHandle::SetEase(TweenEase ease) {
  if (auto s = Running(id_)) {
    s->motion.ease = ease;
    // Ease and curve exclude each other, so whichever was set last wins.
    s->motion.curved = false;
    s->extra.curve.reset();
  }
  return *this;
}

TweenHandle& TweenHandle::SetCurve(AnimationCurve curve) {
  if (auto s = Running(id_)) {
    s->extra.curve = std::make_shared<const AnimationCurve>(std::move(curve));
    s->motion.curved = true;
  }
  return *this;
}

TweenHandle& TweenHandle::SetLoopPingPong(int loops) {
  // A loop is two legs, so 3 loops run 6 legs, while 0 or less gives -1, which never runs out.
  if (auto s = Running(id_)) s->motion.legsLeft = loops < 1 ? -1 : loops * 2;
  return *this;
}

TweenHandle& TweenHandle::SetOnComplete(std::function<void()> onComplete) {
  if (auto s = Running(id_)) s->extra.onComplete = std::move(onComplete);
  return *this;
}

bool TweenHandle::IsRunning() const {
  auto s = Running(id_);
  // A record can outlast its destroyed object until a step drops it, so the target is checked too.
  return s && s->extra.object;
}

TweenHandle Tween::Start(SceneObject* object, TweenProperty property, Vector3 to, float time,
                         unsigned axes) {
  TweenModule* m = Module();
  // The empty handle has id 0, which the module never issues as its ids start at 1, so chained
  // setters find nothing.
  if (!m || !object) return TweenHandle();
  TweenModule::Motion motion;
  motion.property = property;
  motion.axes = static_cast<std::uint8_t>(axes);
  // Read now rather than at the first step, so later changes to the property don't move the
  // starting point.
  motion.from = TweenModule::Read(*object, property);
  motion.to = to;
  motion.time = time;
  TweenModule::Extra extra;
  extra.object = object;
  extra.startRotation = object->transform().localRotation;
  return TweenHandle(m->Add(motion, std::move(extra)));
}

TweenHandle Tween::Move(SceneObject* object, Vector3 to, float time) {
  return Start(object, TweenProperty::Position, to, time);
}
TweenHandle Tween::MoveLocal(SceneObject* object, Vector3 to, float time) {
  return Start(object, TweenProperty::LocalPosition, to, time);
}
TweenHandle Tween::MoveLocalY(SceneObject* object, float to, float time) {
  // Mask 2 drives y alone, so the zeros for x and z are never applied.
  return Start(object, TweenProperty::LocalPosition, Vector3(0, to, 0), time, 2);
}
TweenHandle Tween::RotateZ(SceneObject* object, float to, float time) {
  // Single-number targets travel in the vector's x.
  return Start(object, TweenProperty::LocalEulerZ, Vector3(to, 0, 0), time);
}
TweenHandle Tween::RotateBy(SceneObject* object, float angle, unsigned axis, float time) {
  return Start(object, TweenProperty::LocalRotateBy, Vector3(angle, 0, 0), time, axis);
}
TweenHandle Tween::ScaleAxis(SceneObject* object, unsigned axis, float to, float time) {
  // The value fills all three components so that whichever axis the mask picks finds it.
  return Start(object, TweenProperty::LocalScale, Vector3(to, to, to), time, axis);
}
TweenHandle Tween::Scale(SceneObject* object, Vector3 to, float time) {
  return Start(object, TweenProperty::LocalScale, to, time);
}
TweenHandle Tween::Alpha(SceneObject* object, float to, float time) {
  return Start(object, TweenProperty::Alpha, Vector3(to, 0, 0), time);
}

void Tween::Cancel(SceneObject* object) {
  if (TweenModule* m = Module()) m->Cancel(object);
}
void Tween::Cancel(TweenHandle handle) {
  if (TweenModule* m = Module()) m->Cancel(handle.id());
}
bool Tween::IsTweening(SceneObject* object) {
  TweenModule* m = Module();
  return m && m->IsTweening(object);
}
int Tween::Count() {
  TweenModule* m = Module();
  return m ? m->Count() : 0;
}

}  // namespace gb
