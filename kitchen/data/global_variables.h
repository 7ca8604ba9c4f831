#pragma once

#include "engine/engine.h"
#include "kitchen/data/dish_data.h"

namespace kitchen {

// The state a dish run carries from scene to scene; every member is class-wide.
class GlobalVariables : public gb::Component {
  GB_CLASS(GlobalVariables, gb::Component)
 public:
  // The dish being cooked; none until the first Make.
  static inline gb::Static<Dish*> dishInCreation{nullptr};
  // Index into its creation phases: 0 at Make, one more per finished phase.
  static inline gb::Static<int> creationPhaseIndex{0};
  // Set with the stored "TutorialDone" when the restaurant's intro tutorial closes.
  static inline gb::Static<bool> tutorialDone{false};

  // The phase of the run now (element `creationPhaseIndex` of the dish's phases); null when
  // there is no dish or no such phase.
  static const DishCreationPhase* CurrentPhase();
};

}  // namespace kitchen
