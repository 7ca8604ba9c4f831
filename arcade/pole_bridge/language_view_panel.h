#pragma once

#include "engine/engine.h"

namespace arcade {

// The walker's language panel; its back button returns to the home panel.
class LanguageViewPanel : public gb::Component {
  GB_CLASS(LanguageViewPanel, gb::Component)
 public:
  void OnBack();
};

}  // namespace arcade
