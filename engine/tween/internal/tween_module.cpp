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

Vector3 Mix(const Vector3& a, const Vector3& b, float t) {
  return Vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
}
Vector3 ValueAt(const TweenModule::Motion& s, float progress) {
  return progress >= 1 ? s.to : progress <= 0 ? s.from : Mix(s.from, s.to, progress);
}
// Sets the axes in the mask (1 x, 2 y, 4 z) to the value's.
void SetAxes(Vector3& target, unsigned axes, const Vector3& v) {
  if (axes & 1u) target.x = v.x;
  if (axes & 2u) target.y = v.y;
  if (axes & 4u) target.z = v.z;
}
}  // namespace

std::uint64_t TweenModule::Add(Motion motion, Extra extra) {
  extra.id = nextId_++;
  extra.raw = extra.object.get();
  motion.object = extra.raw;
  motion.ended = !extra.raw;
  // Started during a frame (before its step): first moves in the next frame. Between frames,
  // or by a completion inside a step (past the step's end), the next step moves it.
  motion.startFrame = static_cast<std::uint64_t>(Time::frameCount());
  motions_.push_back(motion);
  extras_.push_back(std::move(extra));
  return extras_.back().id;
}

std::optional<TweenModule::Entry> TweenModule::Find(std::uint64_t id) {
  for (std::size_t i = extras_.size(); i-- > 0;)
    if (extras_[i].id == id) {
      if (motions_[i].ended) return std::nullopt;
      return Entry{motions_[i], extras_[i]};
    }
  return std::nullopt;
}

void TweenModule::Cancel(SceneObject* object) {
  if (!object) return;
  for (std::size_t i = 0; i < motions_.size(); ++i)
    if (!motions_[i].ended && extras_[i].raw == object && Target(i) == object) {
      motions_[i].ended = true;
      dirty_ = true;
    }
}

void TweenModule::Cancel(std::uint64_t id) {
  if (auto e = Find(id)) {
    e->motion.ended = true;
    dirty_ = true;
  }
}

bool TweenModule::IsTweening(const SceneObject* object) const {
  if (!object) return false;
  for (std::size_t i = 0; i < motions_.size(); ++i)
    if (!motions_[i].ended && extras_[i].raw == object && Target(i) == object) return true;
  return false;
}

int TweenModule::Count() const {
  int n = 0;
  for (std::size_t i = 0; i < motions_.size(); ++i)
    if (!motions_[i].ended && Target(i)) ++n;
  return n;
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

void TweenModule::Apply(std::size_t i, SceneObject& object, float progress) {
  const Motion& s = motions_[i];
  SceneObject* o = &object;
  Transform& t = o->transform();
  const Vector3 v = ValueAt(s, progress);
  switch (s.property) {
    case TweenProperty::Position:
      t.SetPosition(v);
      break;
    case TweenProperty::LocalPosition:
    case TweenProperty::LocalScale: {
      SetAxes(s.property == TweenProperty::LocalPosition ? t.localPosition : t.localScale, s.axes,
              v);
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
      t.localRotation = extras_[i].startRotation * Quaternion::AngleAxis(v.x, axis);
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
  // at the start of the step, taking the record afresh each time (a start may move it).
  const std::size_t n = motions_.size();
  // Handles are consulted only when something died since the last step; a completion that
  // destroys an object makes the rest of this step consult them too.
  const bool someDied = deaths_ != deathsSeen_;
  const std::uint64_t deathsBefore = deaths_;
  for (std::size_t i = 0; i < n; ++i) {
    const bool checkLife = someDied || deaths_ != deathsBefore;
    // The objects are apart in memory: ask for one a few tweens ahead while this one runs.
    if (!checkLife && i + 8 < n && motions_[i + 8].object)
      __builtin_prefetch(&motions_[i + 8].object->transform(), 1);
    Motion& s = motions_[i];
    if (s.ended) continue;
    if (checkLife && !Target(i)) {
      s.ended = true;
      dirty_ = true;
      continue;
    }
    if (s.startFrame == frame) continue;
    s.elapsed += dt;
    const bool legOver = s.elapsed + kEndSlack >= s.time;
    float eased = 1;
    if (!legOver) {
      const float p = s.elapsed / s.time;
      eased = s.curved                      ? extras_[i].curve->Evaluate(p)
              : s.ease == TweenEase::Linear ? p
                                            : EaseValue(s.ease, p);
    }
    const float progress = s.backwards ? 1 - eased : eased;
    if (s.property == TweenProperty::LocalPosition) {
      // The common case, without the general path's call.
      SetAxes(s.object->transform().localPosition, s.axes, ValueAt(s, progress));
    } else {
      Apply(i, *s.object, progress);
    }
    if (!legOver) continue;
    if (s.legsLeft < 0 || --s.legsLeft > 0) {
      s.elapsed = 0;
      s.backwards = !s.backwards;
      continue;
    }
    s.ended = true;
    dirty_ = true;
    if (extras_[i].onComplete) {
      std::function<void()> done = std::move(extras_[i].onComplete);
      RunGuarded(nullptr, "TweenComplete", [&done] { done(); });
    }
  }
  deathsSeen_ = deaths_;
  if (dirty_) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < motions_.size(); ++i) {
      if (motions_[i].ended) continue;
      if (kept != i) {
        motions_[kept] = motions_[i];
        extras_[kept] = std::move(extras_[i]);
      }
      ++kept;
    }
    motions_.resize(kept);
    extras_.erase(extras_.begin() + static_cast<std::ptrdiff_t>(kept), extras_.end());
    dirty_ = false;
  }
}

}  // namespace gb
