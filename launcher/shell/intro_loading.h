#pragma once

#include "engine/engine.h"

namespace launcher {
using namespace gb;

// The arcade box's way out: from "IntroLoading" to the pizza splash after three seconds.
class IntroLoading : public Component {
  GB_CLASS(IntroLoading, Component)
 public:
  void Start() override;
  Sequence LoadAfterWait();
};

}  // namespace launcher
