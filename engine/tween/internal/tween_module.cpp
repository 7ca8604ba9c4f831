#include "engine/tween/internal/tween_module.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace gb {

namespace {
// A leg counts as over within 10 µs of its end, as waits do, so float frame times do not add a
// frame.
constexpr float kEndSlack = 1e-5f;

float AxisOf(const Vector3& v, int axis) {
  return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}
void SetComponent(Vector3& v, int axis, float value) {
  (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
}
Vector3 Mix(const Vector3& a, const Vector3& b, float t) {
  return Vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
}
}  // namespace

std::uint64_t TweenModule::Add(State state) {
  state.id = nextId_++;
  state.raw = state.object.get();
  // Started during a frame (before its step): first moves in the next frame. Between frames,
  // or by a completion inside a step (past the step's end), the next step moves it.
  state.startFrame = static_cast<std::uint64_t>(Time::frameCount());
  tweens_.push_back(std::move(state));
  return tweens_.back().id;
}

TweenModule::State* TweenModule::Find(std::uint64_t id) {
  for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)
    if (it->id == id) return it->ended ? nullptr : &*it;
  return nullptr;
}

void TweenModule::Cancel(SceneObject* object) {
  if (!object) return;
  for (State& s : tweens_)
    if (!s.ended && s.raw == object && s.object.get() == object) {
      s.ended = true;
      dirty_ = true;
    }
}

void TweenModule::Cancel(std::uint64_t id) {
  if (State* s = Find(id)) {
    s->ended = true;
    dirty_ = true;
  }
}

bool TweenModule::IsTweening(const SceneObject* object) const {
  if (!object) return false;
  return std::any_of(tweens_.begin(), tweens_.end(), [object](const State& s) {
    return !s.ended && s.raw == object && s.object.get() == object;
  });
}

int TweenModule::Count() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const State& s) {
    return !s.ended && s.object.get() != nullptr;
  }));
}

Vector3 TweenModule::Read(SceneObject& o, TweenProperty property) {
  Transform& t = o.transform();
  switch (property) {
    case TweenProperty::Position:
      return t.position();
    case TweenProperty::LocalPosition:
      return t.localPosition;
    case TweenProperty::LocalEulerZ:
      return Vector3(t.localEulerAngles().z, 0, 0);
    case TweenProperty::LocalScale:
      return t.localScale;
    case TweenProperty::LocalRotateBy:
      return Vector3();
    case TweenProperty::Alpha:
      if (auto* g = o.GetComponent<CanvasGroup>()) return Vector3(g->alpha, 0, 0);
      if (auto* r = o.GetComponent<SpriteRenderer>()) return Vector3(r->color.a, 0, 0);
      if (auto* g = o.GetComponent<Graphic>()) return Vector3(g->color.a, 0, 0);
      return Vector3(1, 0, 0);
  }
  return Vector3();
}

void TweenModule::Apply(State& s, float progress) {
  SceneObject* o = s.object.get();
  if (!o) return;
  Transform& t = o->transform();
  const Vector3 v = progress >= 1 ? s.to : progress <= 0 ? s.from : Mix(s.from, s.to, progress);
  switch (s.property) {
    case TweenProperty::Position:
      t.SetPosition(v);
      break;
    case TweenProperty::LocalPosition:
    case TweenProperty::LocalScale: {
      Vector3& target = s.property == TweenProperty::LocalPosition ? t.localPosition : t.localScale;
      for (int axis = 0; axis < 3; ++axis)
        if (s.axes & (1u << axis)) SetComponent(target, axis, AxisOf(v, axis));
      break;
    }
    case TweenProperty::LocalEulerZ: {
      Vector3 e = t.localEulerAngles();
      t.SetLocalEulerAngles(Vector3(e.x, e.y, v.x));
      break;
    }
    case TweenProperty::LocalRotateBy: {
      Vector3 axis((s.axes & 1u) ? 1.0f : 0.0f, (s.axes & 2u) ? 1.0f : 0.0f,
                   (s.axes & 4u) ? 1.0f : 0.0f);
      t.localRotation = s.startRotation * Quaternion::AngleAxis(v.x, axis);
      break;
    }
    case TweenProperty::Alpha:
      if (auto* g = o->GetComponent<CanvasGroup>())
        g->alpha = v.x;
      else if (auto* r = o->GetComponent<SpriteRenderer>())
        r->color.a = v.x;
      else if (auto* gr = o->GetComponent<Graphic>())
        gr->color.a = v.x;
      break;
  }
}

void TweenModule::Animate(float dt, float /*unscaledDt*/) {
  const auto frame = static_cast<std::uint64_t>(Time::frameCount());
  // Completions may start, cancel or destroy tweens: walk by index over the tweens present
  // at the start of the step.
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    State* s = &tweens_[i];
    if (s->ended) continue;
    if (!s->object) {
      s->ended = true;
      dirty_ = true;
      continue;
    }
    if (s->startFrame == frame) continue;
    s->elapsed += dt;
    const bool legOver = s->elapsed + kEndSlack >= s->time;
    float p = legOver ? 1.0f : s->elapsed / s->time;
    float eased = s->curve ? s->curve->Evaluate(p) : EaseValue(s->ease, p);
    if (legOver) eased = 1;
    Apply(*s, s->backwards ? 1 - eased : eased);
    if (!legOver) continue;
    if (s->legsLeft < 0 || --s->legsLeft > 0) {
      s->elapsed = 0;
      s->backwards = !s->backwards;
      continue;
    }
    s->ended = true;
    dirty_ = true;
    if (s->onComplete) {
      std::function<void()> done = std::move(s->onComplete);
      RunGuarded(nullptr, "TweenComplete", [&done] { done(); });
    }
  }
  if (dirty_) {
    std::erase_if(tweens_, [](const State& s) { return s.ended; });
    dirty_ = false;
  }
}

}  // namespace gb
