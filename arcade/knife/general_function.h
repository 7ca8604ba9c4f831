#pragma once

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace arcade {
using namespace gb;

// The knife game's label holder on the object "GeneralFunction"; `intance` refers to it while
// it exists.
class GeneralFunction : public Component {
  GB_CLASS(GeneralFunction, Component)
 public:
  static inline Static<Ref<GeneralFunction>> intance;

  // The apple balance.
  Ref<Text> appleLbl;

  void Awake() override;
  void OnDestroy() override;

  // Shows `GlobalValue::Apple` in the apple label.
  void UpdateApple();
};

}  // namespace arcade
