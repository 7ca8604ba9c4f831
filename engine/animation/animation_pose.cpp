/*
 * Collects animated values as a flat list of entries and carries them to scene objects. Sample
 * fills the list from a clip's curves, BlendTowards mixes a second pose into it, and Apply writes
 * the outcome. Path, property and property name together identify an entry, and Set keeps one
 * entry per such key. Paths are resolved against the root only when a value is read or written, so
 * a pose holds no pointers to objects.
 */
#include "engine/animation/animation_pose.h"

#include <algorithm>

#include "engine/animation/color_target.h"
#include "engine/animation/float_property_target.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace gb {

namespace {

SceneObject* Target(SceneObject& root, const std::string& path) {
  return path.empty() ? &root : root.FindChild(path);
}

bool IsEuler(AnimatedProperty p) {
  return p == AnimatedProperty::LocalEulerAnglesX || p == AnimatedProperty::LocalEulerAnglesY ||
         p == AnimatedProperty::LocalEulerAnglesZ;
}

// Relies on ColorR, ColorG, ColorB and ColorA being consecutive in the enum, since the result
// indexes a colour. Other properties give a number outside 0 to 3, which IsColor uses to reject
// them.
int ColorChannel(AnimatedProperty p) {
  return static_cast<int>(p) - static_cast<int>(AnimatedProperty::ColorR);
}

bool IsColor(AnimatedProperty p) {
  return ColorChannel(p) >= 0 && ColorChannel(p) < 4;
}

}  // namespace

void AnimationPose::Set(const std::string& path, AnimatedProperty property,
                        const std::string& propertyName, float value) {
  // A linear search keeps the entries in the order in which they were first set, and Apply
  // benefits from runs of equal paths. The property is compared first because it is cheaper than
  // the strings.
  for (auto& e : entries_) {
    if (e.property == property && e.path == path && e.propertyName == propertyName) {
      e.value = value;
      return;
    }
  }
  entries_.push_back({path, property, propertyName, value});
}

const AnimationPose::Entry* AnimationPose::Find(const std::string& path, AnimatedProperty property,
                                                const std::string& propertyName) const {
  for (const auto& e : entries_)
    if (e.property == property && e.path == path && e.propertyName == propertyName) return &e;
  return nullptr;
}

void AnimationPose::Sample(const AnimationClip& clip, float clipTime) {
  for (const auto& b : clip.curves)
    Set(b.path, b.property, b.propertyName, b.curve.Evaluate(clipTime));
}

void AnimationPose::BlendTowards(const AnimationPose& other, float weight, SceneObject& root) {
  weight = std::clamp(weight, 0.0f, 1.0f);
  // Entries that only this pose has are not visited and keep their values.
  for (const auto& o : other.entries_) {
    // At full weight the starting value doesn't matter, so the scene need not be read and the
    // value is taken over without rounding.
    if (weight >= 1) {
      Set(o.path, o.property, o.propertyName, o.value);
      continue;
    }
    float from;
    if (const Entry* mine = Find(o.path, o.property, o.propertyName)) {
      from = mine->value;
    } else if (!Read(root, o.path, o.property, o.propertyName, from)) {
      // With no starting value in either the pose or the scene, starting at the target makes the
      // blend below yield the target itself, whatever the weight.
      from = o.value;
    }
    // From 2 towards 10 with weight 0.25 gives 2 + 8 * 0.25 = 4.
    Set(o.path, o.property, o.propertyName, from + (o.value - from) * weight);
  }
}

bool AnimationPose::Read(SceneObject& root, const std::string& path, AnimatedProperty property,
                         const std::string& propertyName, float& out) {
  SceneObject* o = Target(root, path);
  if (!o) return false;
  Transform& t = o->transform();
  switch (property) {
    case AnimatedProperty::LocalPositionX:
      out = t.localPosition.x;
      return true;
    case AnimatedProperty::LocalPositionY:
      out = t.localPosition.y;
      return true;
    case AnimatedProperty::LocalPositionZ:
      out = t.localPosition.z;
      return true;
    case AnimatedProperty::LocalScaleX:
      out = t.localScale.x;
      return true;
    case AnimatedProperty::LocalScaleY:
      out = t.localScale.y;
      return true;
    case AnimatedProperty::LocalScaleZ:
      out = t.localScale.z;
      return true;
    case AnimatedProperty::LocalEulerAnglesX:
      out = t.localEulerAngles().x;
      return true;
    case AnimatedProperty::LocalEulerAnglesY:
      out = t.localEulerAngles().y;
      return true;
    case AnimatedProperty::LocalEulerAnglesZ:
      out = t.localEulerAngles().z;
      return true;
    case AnimatedProperty::ColorR:
    case AnimatedProperty::ColorG:
    case AnimatedProperty::ColorB:
    case AnimatedProperty::ColorA: {
      // An object without a colour target has no current colour. Returning false lets BlendTowards
      // fall back to the other pose's value.
      auto* c = o->GetComponent<IColorTarget>();
      if (!c) return false;
      out = c->GetAnimColor()[ColorChannel(property)];
      return true;
    }
    case AnimatedProperty::Active:
      out = o->activeSelf() ? 1.0f : 0.0f;
      return true;
    case AnimatedProperty::Float:
      // The first component that knows the name supplies the value; Apply likewise stops at the
      // first one that accepts it.
      for (auto* f : o->GetComponents<IFloatPropertyTarget>())
        if (f->GetAnimFloat(propertyName, out)) return true;
      return false;
  }
  return false;
}

void AnimationPose::Apply(SceneObject& root) const {
  // Euler angles and colours of one object are written together: reading the angles back from
  // the rotation between two channels could pick another equivalent triple.
  std::vector<bool> done(entries_.size(), false);
  // A clip's curves come object by object: one look-up for a run of entries of the same path.
  // Nothing written before the active flags changes the hierarchy.
  const std::string* lastPath = nullptr;
  SceneObject* lastTarget = nullptr;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    // Entries already written as part of an angle or colour group are marked done; active flags
    // wait for the second loop.
    if (done[i] || e.property == AnimatedProperty::Active) continue;
    if (!lastPath || *lastPath != e.path) {
      lastPath = &e.path;
      lastTarget = Target(root, e.path);
    }
    SceneObject* o = lastTarget;
    if (!o) continue;
    Transform& t = o->transform();
    if (IsEuler(e.property) || IsColor(e.property)) {
      const bool euler = IsEuler(e.property);
      IColorTarget* colorTarget = euler ? nullptr : o->GetComponent<IColorTarget>();
      if (!euler && !colorTarget) continue;
      // Starting from the current values keeps the channels that have no entry: a pose with only
      // ColorA changes the alpha and leaves r, g and b alone.
      Vector3 angles = euler ? t.localEulerAngles() : Vector3{};
      Color color = euler ? Color{} : colorTarget->GetAnimColor();
      // The scan can start at i because an earlier entry of the same path and kind would already
      // have gathered this one.
      for (std::size_t j = i; j < entries_.size(); ++j) {
        const Entry& f = entries_[j];
        if (done[j] || f.path != e.path || IsEuler(f.property) != euler ||
            (!euler && !IsColor(f.property)))
          continue;
        done[j] = true;
        if (euler) {
          if (f.property == AnimatedProperty::LocalEulerAnglesX) angles.x = f.value;
          if (f.property == AnimatedProperty::LocalEulerAnglesY) angles.y = f.value;
          if (f.property == AnimatedProperty::LocalEulerAnglesZ) angles.z = f.value;
        } else {
          color[ColorChannel(f.property)] = f.value;
        }
      }
      if (euler)
        t.SetLocalEulerAngles(angles);
      else
        colorTarget->SetAnimColor(color);
      continue;
    }
    done[i] = true;
    switch (e.property) {
      case AnimatedProperty::LocalPositionX:
        t.localPosition.x = e.value;
        break;
      case AnimatedProperty::LocalPositionY:
        t.localPosition.y = e.value;
        break;
      case AnimatedProperty::LocalPositionZ:
        t.localPosition.z = e.value;
        break;
      case AnimatedProperty::LocalScaleX:
        t.localScale.x = e.value;
        break;
      case AnimatedProperty::LocalScaleY:
        t.localScale.y = e.value;
        break;
      case AnimatedProperty::LocalScaleZ:
        t.localScale.z = e.value;
        break;
      case AnimatedProperty::Float:
        for (auto* f : o->GetComponents<IFloatPropertyTarget>())
          if (f->SetAnimFloat(e.propertyName, e.value)) break;
        break;
      default:
        break;
    }
  }
  // Switching objects runs their enable/disable callbacks, which may change anything.
  Ref<SceneObject> self(&root);
  for (const Entry& e : entries_) {
    if (e.property != AnimatedProperty::Active) continue;
    // A callback of the previous switch may have destroyed the root, so the reference is checked
    // before each entry. The target is also looked up afresh, as the hierarchy may have changed.
    if (!self) return;
    SceneObject* o = Target(*self, e.path);
    // Blended flags switch halfway: fading from 0 to 1, a weight of 0.4 still means off and 0.5
    // means on.
    bool on = e.value >= 0.5f;
    // Calling SetActive only on a real change avoids a needless call each time the pose is
    // applied.
    if (o && o->activeSelf() != on) o->SetActive(on);
  }
}

}  // namespace gb
