#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"

namespace gb {

// The legacy single-clip player: a default clip (and more clips by name), played on scaled
// frame time with the same events and curves as an animator's states.
//
// - Play of a clip that is already playing lets it go on; Rewind restarts it. Playing another
//   clip stops the current one.
// - A clip with WrapMode::Once stops at its end (holding its last frame); Loop starts over;
//   ClampForever holds the last frame and keeps playing.
// - A disabled component freezes (no time, no events) and resumes when enabled. When the
//   object is deactivated the animation stops; on activation `playAutomatically` plays the
//   default clip again.
class Animation : public Component {
  GB_CLASS(Animation, Component)
 public:
  Animation() = default;
  // A copy (cloning) takes the clips and settings, not the playback.
  Animation(const Animation& other);

  std::shared_ptr<AnimationClip> clip;  // the default clip
  bool playAutomatically = true;
  float speed = 1;  // for every clip

  // Adds a clip under `name` ("" for the clip's own name), replacing one of the same name.
  void AddClip(std::shared_ptr<AnimationClip> newClip, std::string name = "");
  void RemoveClip(const std::string& name);
  std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
  int GetClipCount() const;

  // False when there is no such clip (logged).
  bool Play();
  bool Play(const std::string& name);
  void Stop();
  void Stop(const std::string& name);
  void Rewind();
  bool isPlaying() const { return rt_.playing >= 0; }
  bool IsPlaying(const std::string& name) const;
  // Seconds into the playing clip.
  float time() const { return static_cast<float>(rt_.time); }

  void OnEnable() override;
  void OnDisable() override;

  // One step of `dt` seconds (called by the animation module).
  void Advance(float dt);

 private:
  struct Entry {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
  };
  struct Runtime {
    int playing = -1;  // index in clips_
    double time = 0;
    bool fresh = true;
  };

  int Find(const std::string& name) const;
  void Start(int index);
  void WritePose();

  std::vector<Entry> clips_;
  Runtime rt_;
};

}  // namespace gb
