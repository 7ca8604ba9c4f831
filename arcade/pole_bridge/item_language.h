#pragma once

#include "arcade/pole_bridge/data_manager.h"
#include "engine/engine.h"

namespace arcade {

// One language button of the language panel.
class ItemLanguage : public gb::Component {
  GB_CLASS(ItemLanguage, gb::Component)
 public:
  DataManager::Language myLanguage = DataManager::Language::en;

  // Switches to its language and goes back to the home panel.
  void OnClick();
};

}  // namespace arcade
