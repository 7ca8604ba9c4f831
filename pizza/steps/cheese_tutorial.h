#pragma once

#include "engine/engine.h"
#include "pizza/frame/idle_hint.h"

namespace pizza {

// The idle hint of the cheese panel, also the oven step's seasoning hint: after 7 idle seconds
// its animator plays "action" (whose end calls startCourAgain).
class CheeseTutorial : public IdleHint {
  GB_CLASS(CheeseTutorial, IdleHint)
 public:
  // Set: the count stops and no wait starts.
  bool stopTutorial = false;

  gb::Sequence waitFor7sec();
  // Waits again.
  void startCourAgain();
};

}  // namespace pizza
