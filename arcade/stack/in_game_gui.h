#pragma once

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace arcade {

class Game5Manager;

// The run's score while playing.
class InGameGUI : public gb::Component {
  GB_CLASS(InGameGUI, gb::Component)
 public:
  gb::Ref<Game5Manager> gameManager;
  gb::Ref<gb::Text> scoreText;

  void Update() override;
};

}  // namespace arcade
