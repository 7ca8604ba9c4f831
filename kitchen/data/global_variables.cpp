/*
 * Finds the phase the dish run has reached from its class-wide state.
 */
#include "kitchen/data/global_variables.h"

namespace kitchen {

GB_DEFINE_CLASS(GlobalVariables) {
  GB_FIELD(creationPhaseIndex);
  GB_FIELD(tutorialDone);
}

const DishCreationPhase* GlobalVariables::CurrentPhase() {
  Dish* dish = dishInCreation;
  int index = creationPhaseIndex;
  // For a dish with two phases, indexes 0 and 1 pass and 2 gives null.
  if (!dish || index < 0 || index >= static_cast<int>(dish->creationPhases.size())) return nullptr;
  return &dish->creationPhases[static_cast<std::size_t>(index)];
}

}  // namespace kitchen
