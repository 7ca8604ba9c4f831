/*
 * Looks up states and parameters by name with linear scans and lists the names in a controller's
 * data that don't resolve. Validate rests on both lookups, and defaultStateIndex on FindState.
 * Nothing here changes the controller, and where names repeat the first one wins.
 */
#include "engine/animation/animator_controller.h"

namespace gb {

int AnimatorControllerLayer::FindState(std::string_view stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

int AnimatorControllerLayer::defaultStateIndex() const {
  if (states.empty()) return -1;
  if (defaultState.empty()) return 0;
  int i = FindState(defaultState);
  // An unknown default name falls back to the first state, so a layer with states yields a usable
  // index; -1 is left for a layer without any.
  return i < 0 ? 0 : i;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

// Goes on after a problem, so one transition can add several entries: unknown source, unknown
// destination and one per unknown condition parameter.
std::vector<std::string> AnimatorController::Validate() const {
  std::vector<std::string> problems;
  for (const auto& layer : layers) {
    if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0)
      problems.push_back("layer '" + layer.name + "': default state '" + layer.defaultState +
                         "' does not exist");
    for (const auto& t : layer.transitions) {
      std::string from = t.fromAnyState ? std::string("Any State") : t.from;
      if (!t.fromAnyState && layer.FindState(t.from) < 0)
        problems.push_back("layer '" + layer.name + "': transition from unknown state '" + from +
                           "'");
      if (layer.FindState(t.to) < 0)
        problems.push_back("layer '" + layer.name + "': transition " + from +
                           " -> unknown state '" + t.to + "'");
      for (const auto& c : t.conditions)
        if (FindParameter(c.parameter) < 0)
          problems.push_back("layer '" + layer.name + "': transition " + from + " -> " + t.to +
                             " tests unknown parameter '" + c.parameter + "'");
    }
  }
  return problems;
}

}  // namespace gb
