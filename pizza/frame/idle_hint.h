#pragma once

#include "engine/engine.h"

namespace pizza {

// The idle hand hints of the pizza steps: a hand that shows the next gesture after the player
// has been idle for a while. Every member counts whole idle seconds in `counter` inside its own
// waits, with its own threshold, gate and resets; `tuorialInThisSceneEnabled` false keeps it
// from ever showing in this visit of its scene.
class IdleHint : public gb::Component {
  GB_CLASS(IdleHint, gb::Component)
 public:
  int counter = 0;
  bool tuorialInThisSceneEnabled = true;
};

}  // namespace pizza
