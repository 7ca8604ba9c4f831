#pragma once

#include "engine/engine.h"

namespace arcade {

// A swaying UI text that turns from one colour to another and back.
class ColorC : public gb::Component {
  GB_CLASS(ColorC, gb::Component)
 public:
  gb::Color colorStart{1, 0, 0, 1};
  gb::Color colorEnd{0, 1, 0, 1};
  float duration = 1;
  float minimum = -100;
  float maximum = 100;

  void Update() override;
};

}  // namespace arcade
