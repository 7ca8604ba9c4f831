#include "engine/audio/audio_listener.h"

namespace gb {

GB_DEFINE_CLASS(AudioListener) {}

}  // namespace gb
