/*
 * Builds shared clips and raises a negative length to zero.
 */
#include "engine/audio/audio_clip.h"

namespace gb {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float length) {
  return std::make_shared<AudioClip>(std::move(name), length < 0 ? 0 : length);
}

}  // namespace gb
