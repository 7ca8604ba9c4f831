/*
 * Plays one clip at a time from a list of named clips. Play picks an index and resets the clock,
 * then Advance moves the time, sends the events that were passed and writes the pose. All playback
 * state sits in rt_, where a playing index of -1 means stopped, so resetting rt_ is how playback
 * ends everywhere. The index refers to a place in clips_, which is why adding and removing clips
 * must keep the two in step. OnEnable and OnDisable register the component with the animation
 * module and remove it again.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/internal/animation_module.h"
#include "engine/animation/animation_pose.h"
#include "engine/core/internal/engine.h"

namespace gb {

namespace {
AnimationModule* Module() {
  Engine* e = Engine::current();
  return e ? e->GetModule<AnimationModule>() : nullptr;
}
}  // namespace

GB_DEFINE_CLASS(Animation) {
  m.Method("Play", static_cast<bool (Animation::*)(const std::string&)>(&Animation::Play));
  m.Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
  m.Method("Rewind", &Animation::Rewind);
}

// rt_ is left out, so a copy starts out stopped. The clip pointers are shared, so a change to a
// clip's contents shows in both.
Animation::Animation(const Animation& other)
    : Component(other),
      clip(other.clip),
      playAutomatically(other.playAutomatically),
      speed(other.speed),
      clips_(other.clips_) {}

int Animation::Find(const std::string& name) const {
  for (std::size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> newClip, std::string name) {
  if (!newClip) return;
  if (name.empty()) name = newClip->name;
  int i = Find(name);
  if (i >= 0) {
    // Replacing the clip that is playing stops it, since its time belongs to the old clip. The
    // entry keeps its place, so other indices stay valid.
    if (rt_.playing == i) rt_ = Runtime{};
    clips_[i].clip = std::move(newClip);
    return;
  }
  clips_.push_back({std::move(name), std::move(newClip)});
}

void Animation::RemoveClip(const std::string& name) {
  int i = Find(name);
  if (i < 0) return;
  // Erasing shifts later entries down by one: with index 2 playing, removing entry 0 leaves the
  // same clip playing at index 1.
  if (rt_.playing == i)
    rt_ = Runtime{};
  else if (rt_.playing > i)
    rt_.playing--;
  clips_.erase(clips_.begin() + i);
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) const {
  int i = Find(name);
  return i < 0 ? nullptr : clips_[i].clip;
}

int Animation::GetClipCount() const {
  return static_cast<int>(clips_.size());
}

void Animation::Start(int index) {
  rt_.playing = index;
  rt_.time = 0;
  rt_.fresh = true;
}

bool Animation::Play() {
  if (!clip) {
    if (Engine* e = Engine::current())
      e->Log(LogLevel::Warning, "Animation on '" + name() + "' has no default clip to play");
    return false;
  }
  // Looks for the clip object itself, as it may be listed under a name other than its own. If it
  // is not listed it is added under its own name, which replaces a different clip of that name.
  int i = -1;
  for (std::size_t k = 0; k < clips_.size(); ++k)
    if (clips_[k].clip == clip) i = static_cast<int>(k);
  if (i < 0) {
    AddClip(clip);
    i = Find(clip->name);
  }
  if (rt_.playing != i) Start(i);
  return true;
}

bool Animation::Play(const std::string& clipName) {
  int i = Find(clipName);
  // The default clip may not be in the list yet; Play() adds it first.
  if (i < 0 && clip && clip->name == clipName) return Play();
  if (i < 0) {
    if (Engine* e = Engine::current())
      e->Log(LogLevel::Warning, "The animation state " + clipName +
                                    " could not be played because it couldn't be found! (object '" +
                                    name() + "')");
    return false;
  }
  if (rt_.playing != i) Start(i);
  return true;
}

void Animation::Stop() {
  rt_ = Runtime{};
}

void Animation::Stop(const std::string& clipName) {
  if (rt_.playing >= 0 && clips_[rt_.playing].name == clipName) Stop();
}

void Animation::Rewind() {
  rt_.time = 0;
  // Marks time 0 as not yet passed, so that events at the very start are sent again.
  rt_.fresh = true;
}

bool Animation::IsPlaying(const std::string& clipName) const {
  return rt_.playing >= 0 && clips_[rt_.playing].name == clipName;
}

void Animation::OnEnable() {
  if (auto* m = Module()) m->Register(this);
  // A component that was only disabled still has its playing index and goes on from there; after a
  // deactivation Stop has cleared it and the default clip starts afresh.
  if (!isPlaying() && playAutomatically && clip) Play();
}

void Animation::OnDisable() {
  if (auto* m = Module()) m->Unregister(this);
  if (gameObject() && !gameObject()->activeInHierarchy()) Stop();
}

void Animation::Advance(float dt) {
  if (rt_.playing < 0) return;
  // Holds the clip by a shared pointer of its own, because an event receiver may remove or replace
  // it during this step.
  std::shared_ptr<AnimationClip> c = clips_[rt_.playing].clip;
  const double step = static_cast<double>(dt) * speed;
  const double from = rt_.time;
  const bool includeFrom = rt_.fresh;
  bool ended = false;
  if (step > 0) {
    rt_.time += step;
    rt_.fresh = false;
    // Cuts the step at the clip's end. With length 1, time 0.9 and step 0.2 the time becomes 1
    // instead of 1.1, and an event at 1 is still met.
    if (c->wrapMode == WrapMode::Once && rt_.time >= c->length) {
      rt_.time = c->length;
      ended = true;
    }
    std::vector<const AnimationEvent*> met;
    c->CollectEvents(from, rt_.time, includeFrom, met);
    if (!met.empty()) {
      std::vector<AnimationEvent> events;
      // The events are copied before any is sent: the collected pointers lead into the clip's own
      // list, which a receiver could change.
      for (const auto* e : met) events.push_back(*e);
      Ref<Animation> self(this);
      const int playing = rt_.playing;
      for (const auto& e : events) {
        if (!gameObject()->SendMessage(e.functionName, e.arg,
                                       SendMessageOptions::DontRequireReceiver)) {
          if (Engine* en = Engine::current())
            en->Log(LogLevel::Error,
                    "AnimationEvent '" + e.functionName + "' on animation '" + c->name +
                        "' has no receiver! Are you missing a component? (object '" + name() +
                        "')");
        }
        // A receiver that stopped, restarted or switched off this animation ends the step.
        if (!self || !isActiveAndEnabled() || rt_.playing != playing || rt_.fresh) return;
      }
    }
  } else if (step < 0) {
    // Playing backwards sends no events and halts at 0, where the clip still counts as playing.
    rt_.time = std::max(0.0, rt_.time + step);
  }
  // Must come before the reset below, as WritePose reads the playing index. This also leaves the
  // object in the clip's last frame.
  WritePose();
  if (ended) rt_ = Runtime{};
}

void Animation::WritePose() {
  const auto& c = clips_[rt_.playing].clip;
  if (c->curves.empty()) return;
  double len = c->length;
  // The running time of a looping clip keeps growing and is wrapped only here: time 5 in a clip of
  // length 2 samples at 1. The length test avoids a remainder by zero.
  double t = c->isLooping() && len > 0 ? std::fmod(rt_.time, len) : std::clamp(rt_.time, 0.0, len);
  AnimationPose pose;
  pose.Sample(*c, static_cast<float>(t));
  pose.Apply(*gameObject());
}

}  // namespace gb
