#pragma once

#include "engine/engine.h"

namespace pizza {

// On the transition overlay: the end of "TransitionShow" calls GoNextScene.
class animatorController : public gb::Component {
  GB_CLASS(animatorController, gb::Component)
 public:
  // Loads "TransitionScene".
  void GoNextScene();
};

}  // namespace pizza
