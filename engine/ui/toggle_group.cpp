/*
 * Keeps the list of toggles that share a group and turns them off through the toggles' own
 * setters. Toggle::Set consults allowSwitchOff and ActiveToggles before it lets one go off, so the
 * methods here that switch toggles off raise that flag and put it back afterwards.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace gb {

GB_DEFINE_CLASS(ToggleGroup) {}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  // SetGroup and OnEnable can both register the same toggle; a second entry would count it twice
  // in ActiveToggles.
  if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end())
    toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // A copy, since listeners may register or unregister toggles during the loop.
  auto list = toggles_;
  for (auto& t : list) {
    Toggle* other = t.get();
    if (!other || other == toggle || !other->isOn()) continue;
    bool keep = allowSwitchOff;
    allowSwitchOff = true;  // let the others go off
    if (sendCallback)
      other->SetIsOn(false);
    else
      other->SetIsOnWithoutNotify(false);
    allowSwitchOff = keep;
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& t : toggles_)
    if (Toggle* x = t.get(); x && x->isOn()) out.push_back(x);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool keep = allowSwitchOff;
  // Without this, the last one on in an active group would refuse: Set sees a count of 1 and keeps
  // it on.
  allowSwitchOff = true;
  auto list = toggles_;
  for (auto& t : list)
    if (Toggle* x = t.get()) {
      if (sendCallback)
        x->SetIsOn(false);
      else
        x->SetIsOnWithoutNotify(false);
    }
  allowSwitchOff = keep;
}

}  // namespace gb
