#pragma once

#include "engine/core/component.h"
#include "engine/core/static_value.h"

namespace gb {

// The ear of the scene (usually on the main camera). Its class-wide switches act on every
// source: `volume` scales what is heard, `pause` holds every source's playback clock except
// those that ignore the listener's pause.
class AudioListener : public Component {
  GB_CLASS(AudioListener, Component)
 public:
  static inline Static<float> volume{1.0f};
  static inline Static<bool> pause{false};
};

}  // namespace gb
