/*
 * Plays the star-fly sound on each enable, or nothing while no sound manager exists.
 */
#include "kitchen/result/play_star_clip.h"

#include "kitchen/frame/sound_manager_chef.h"

namespace kitchen {

GB_DEFINE_CLASS(PlayStarClip) {}

void PlayStarClip::OnEnable() {
  if (SoundManager_chef* sound = SoundManager_chef::Instance()) sound->Play_StarFly();
}

}  // namespace kitchen
