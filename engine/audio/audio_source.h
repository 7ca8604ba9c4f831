#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace gb {

// Plays clips. There is no mixer: a source keeps the playback clock of its clip (and of the
// one-shots it fired), so game code can ask whether it is still playing, and every play, stop
// and pause shows in the program's trace with the source's object path.
//
// The clock runs on unscaled frame time (sound is not slowed or stopped by the time scale);
// `AudioListener::pause` holds it unless `ignoreListenerPause`. A disabled source, or one on
// an inactive object, cannot play; disabling a source stops it. With `playOnAwake` the clip
// starts each time the component or its object is enabled.
class AudioSource : public Component {
  GB_CLASS(AudioSource, Component)
 public:
  AudioSource() = default;
  // A copy (cloning) takes the settings, not the playback state.
  AudioSource(const AudioSource& other);

  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // 0..1 (taken clamped)
  float pitch = 1;   // playback rate; the clock runs at |pitch|
  bool loop = false;
  bool mute = false;  // a muted source goes on playing, silently
  bool playOnAwake = true;
  bool ignoreListenerPause = false;

  // Starts the clip from the beginning (a playing clip restarts).
  void Play();
  // Starts the clip after `delay` seconds of audio time; it counts as playing while it waits.
  void PlayDelayed(float delay);
  // Fires the clip once on top of whatever plays; it does not make `isPlaying()` true and is
  // not affected by `loop`.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
  // Plays the clip once on a source of its own, a new root object "One shot audio" at
  // `position`, which goes when the clip has played through.
  static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vector3 position,
                              float volume = 1);
  // Stops the clip and the one-shots.
  void Stop();
  void Pause();
  void UnPause();

  // True from Play (or PlayDelayed) until the clip has played through — its length over the
  // pitch — unless looping; false while paused.
  bool isPlaying() const;
  bool isPaused() const { return rt_.paused; }
  // Position in the clip, seconds.
  float time() const { return static_cast<float>(rt_.time); }
  void SetTime(float seconds);
  // One-shots still sounding.
  int oneShotCount() const { return static_cast<int>(rt_.oneShots.size()); }
  // What the listener hears of this source right now (0 when muted or silent).
  float audibleVolume() const;

  void OnEnable() override;
  void OnDisable() override;

  // Advances the playback clock (called by the audio module each frame).
  void Advance(float unscaledDt);

 private:
  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    double remaining;  // clip seconds left
    float volumeScale;
  };
  struct Runtime {
    bool playing = false;  // started (or waiting for a delayed start) and not finished
    bool paused = false;
    double delay = 0;  // audio seconds before a delayed start
    double time = 0;
    std::shared_ptr<AudioClip> playingClip;
    std::vector<OneShot> oneShots;
  };

  friend class AudioModule;
  bool CanPlay(const char* what);
  void StartNow();
  void Emit(const char* what, const std::string& clipName) const;
  bool Sounding() const { return rt_.playing || !rt_.oneShots.empty(); }

  Runtime rt_;
};

}  // namespace gb
