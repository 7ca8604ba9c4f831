#pragma once

#include "engine/engine.h"

namespace launcher {

// A loader that opens the arcade box menu three seconds after its scene starts.
class LoadingUIType : public gb::Component {
  GB_CLASS(LoadingUIType, gb::Component)
 public:
  void Start() override;
  void GotoNext();
};

}  // namespace launcher
