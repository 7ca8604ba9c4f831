/*
 * Drives a playback clock for one clip plus any number of overlapping one-shots, and reports
 * changes as trace events. Play and PlayDelayed arm the runtime state, Advance moves it on frame
 * by frame, and Stop resets it whole. While a clip is armed, playingClip holds it; when playing
 * turns false that reference is cleared too, and the name lookups in Pause and UnPause rely on
 * this. The public clip is a setting, compared with playingClip to notice a swap.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/internal/audio_module.h"
#include "engine/core/internal/engine.h"
#include "engine/core/objects.h"
#include "engine/core/scene_object.h"

namespace gb {

GB_DEFINE_CLASS(AudioSource) {
  m.Method("Play", &AudioSource::Play);
  m.Method("PlayDelayed", &AudioSource::PlayDelayed);
  m.Method("Stop", &AudioSource::Stop);
  m.Method("Pause", &AudioSource::Pause);
  m.Method("UnPause", &AudioSource::UnPause);
}

// The runtime state is left out of this list, so a clone starts silent. A new setting must be
// added here by hand, or clones get its default.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      ignoreListenerPause(other.ignoreListenerPause) {}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vector3 position,
                                  float volume) {
  if (!clip || !Engine::current()) return;
  SceneObject* holder = SceneObject::Create("One shot audio");
  holder->transform().SetPosition(position);
  // The clip is still null when the component is added, so OnEnable starts nothing and the one
  // play line comes from the explicit Play below.
  auto* source = holder->AddComponent<AudioSource>();
  source->playOnAwake = false;
  source->clip = clip;
  source->volume = volume;
  source->Play();
  Destroy(holder, clip->length);
}

bool AudioSource::CanPlay(const char* what) {
  if (isActiveAndEnabled()) return true;
  if (Engine* e = Engine::current())
    e->Log(LogLevel::Warning, std::string("Can not play a disabled audio source (") + what +
                                  " on '" + (gameObject() ? gameObject()->GetPath() : "?") + "')");
  return false;
}

void AudioSource::Emit(const char* what, const std::string& clipName) const {
  Engine* e = Engine::current();
  if (!e) return;
  e->trace().Emit({TraceKind::Audio, e->time().realtime, what, clipName,
                   gameObject() ? gameObject()->GetPath() : std::string()});
}

void AudioSource::StartNow() {
  rt_.playing = true;
  rt_.paused = false;
  rt_.delay = 0;
  rt_.time = 0;
  rt_.playingClip = clip;
  Emit("play", clip->name);
}

void AudioSource::Play() {
  // CanPlay goes first, so a disabled source warns even without a clip, while an enabled one
  // without a clip stays quiet.
  if (!CanPlay("Play") || !clip) return;
  StartNow();
}

void AudioSource::PlayDelayed(float delay) {
  if (!CanPlay("PlayDelayed") || !clip) return;
  if (delay <= 0) {
    StartNow();
    return;
  }
  rt_.playing = true;
  rt_.paused = false;
  rt_.delay = delay;
  rt_.time = 0;
  rt_.playingClip = clip;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) {
    if (Engine* e = Engine::current())
      e->Log(LogLevel::Error, "PlayOneShot was called with a null AudioClip.");
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  rt_.oneShots.push_back({oneShot, oneShot->length, volumeScale});
  Emit("one-shot", oneShot->name);
}

void AudioSource::Stop() {
  // A delayed play that has not started yet is dropped without a trace line.
  bool audible = (rt_.playing && rt_.delay <= 0) || !rt_.oneShots.empty();
  // Read before the reset below, which releases both the clip and the one-shots.
  std::string name = !audible          ? std::string()
                     : rt_.playingClip ? rt_.playingClip->name
                                       : rt_.oneShots.front().clip->name;
  rt_ = Runtime{};
  if (audible) Emit("stop", name);
}

void AudioSource::Pause() {
  if (!Sounding() || rt_.paused) return;
  rt_.paused = true;
  Emit("pause", rt_.playingClip ? rt_.playingClip->name : rt_.oneShots.front().clip->name);
}

void AudioSource::UnPause() {
  if (!rt_.paused) return;
  rt_.paused = false;
  // A paused source has something to name: Advance returns early while paused, so its one-shots
  // cannot run out before this call.
  Emit("unpause", rt_.playingClip ? rt_.playingClip->name : rt_.oneShots.front().clip->name);
}

bool AudioSource::isPlaying() const {
  // Assigning another clip makes this false at once, though the stop line waits for the next
  // Advance that gets past the pause checks.
  return rt_.playing && !rt_.paused && clip == rt_.playingClip;
}

void AudioSource::SetTime(float seconds) {
  const auto& c = rt_.playingClip ? rt_.playingClip : clip;
  float len = c ? c->length : 0;
  rt_.time = std::clamp(seconds, 0.0f, len);
}

float AudioSource::audibleVolume() const {
  if (mute || rt_.paused || !(isPlaying() || !rt_.oneShots.empty())) return 0;
  return std::clamp(volume, 0.0f, 1.0f) * std::clamp(AudioListener::volume.get(), 0.0f, 1.0f);
}

void AudioSource::OnEnable() {
  if (auto* m = Engine::current() ? Engine::current()->GetModule<AudioModule>() : nullptr)
    m->Register(this);
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (auto* m = Engine::current() ? Engine::current()->GetModule<AudioModule>() : nullptr)
    m->Unregister(this);
}

void AudioSource::Advance(float unscaledDt) {
  if (!Sounding() || rt_.paused) return;
  if (AudioListener::pause.get() && !ignoreListenerPause) return;
  if (rt_.playing && clip != rt_.playingClip) {
    // Another clip was assigned: the old one is cut off.
    std::string old = rt_.playingClip ? rt_.playingClip->name : std::string();
    rt_.playing = false;
    rt_.playingClip.reset();
    rt_.time = 0;
    rt_.delay = 0;
    Emit("stop", old);
  }
  const double rate = std::fabs(pitch);
  if (rt_.playing) {
    double dt = unscaledDt;
    if (rt_.delay > 0) {
      rt_.delay -= dt;
      if (rt_.delay > 1e-9) {
        dt = 0;
      } else {
        // With 0.02 s of delay left and a 0.05 s frame, delay becomes -0.03 and the clip gets the
        // remaining 0.03 s.
        dt = -rt_.delay;  // the part of the frame after the start
        rt_.delay = 0;
        Emit("play", rt_.playingClip->name);
      }
    }
    rt_.time += dt * rate;
    const double len = rt_.playingClip->length;
    if (loop) {
      // Keeps the overshoot: 1.25 s into a 1 s clip becomes 0.25. A zero length is skipped because
      // fmod by zero gives NaN.
      if (len > 0) rt_.time = std::fmod(rt_.time, len);
    } else if (rt_.time >= len - 1e-9) {
      rt_.playing = false;
      rt_.playingClip.reset();
      rt_.time = 0;
    }
  }
  // The count is in clip seconds, so at pitch 2 a 0.5 s one-shot lasts 0.25 s. The full frame is
  // used, as a delayed start shortens only the main clip's share.
  for (auto& s : rt_.oneShots) s.remaining -= unscaledDt * rate;
  std::erase_if(rt_.oneShots, [](const OneShot& s) { return s.remaining <= 1e-9; });
}

}  // namespace gb
