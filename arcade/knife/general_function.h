#pragma once

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace arcade {

// The knife game's label holder on the object "GeneralFunction"; `intance` refers to it while
// it exists.
class GeneralFunction : public gb::Component {
  GB_CLASS(GeneralFunction, gb::Component)
 public:
  static inline gb::Static<gb::Ref<GeneralFunction>> intance;

  // The apple balance.
  gb::Ref<gb::Text> appleLbl;

  void Awake() override;
  void OnDestroy() override;

  // Shows `GlobalValue::Apple` in the apple label.
  void UpdateApple();
};

}  // namespace arcade
