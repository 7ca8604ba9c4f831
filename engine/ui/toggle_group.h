#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace gb {

class Toggle;

// At most one toggle of the group is on (exactly one unless allowSwitchOff).
class ToggleGroup : public Component {
  GB_CLASS(ToggleGroup, Component)
 public:
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Turns the others off after `toggle` turned on.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace gb
