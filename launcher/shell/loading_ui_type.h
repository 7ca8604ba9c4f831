#pragma once

#include "engine/engine.h"

namespace launcher {
using namespace gb;

// A loader that opens the arcade box menu three seconds after its scene starts.
class LoadingUIType : public Component {
  GB_CLASS(LoadingUIType, Component)
 public:
  void Start() override;
  void GotoNext();
};

}  // namespace launcher
