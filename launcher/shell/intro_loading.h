#pragma once

#include "engine/engine.h"

namespace launcher {

// The arcade box's way out: from "IntroLoading" to the pizza splash after three seconds.
class IntroLoading : public gb::Component {
  GB_CLASS(IntroLoading, gb::Component)
 public:
  void Start() override;
  gb::Sequence LoadAfterWait();
};

}  // namespace launcher
