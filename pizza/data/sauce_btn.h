#pragma once

#include "engine/engine.h"

namespace pizza {

// A component of the scene data without fields or behaviour; nothing looks for it.
class sauceBtn : public gb::Component {
  GB_CLASS(sauceBtn, gb::Component)
 public:
  void Start() override {}
  void Update() override {}
};

}  // namespace pizza
