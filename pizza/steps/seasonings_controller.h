#pragma once

#include <memory>

#include "engine/engine.h"
#include "pizza/data/seasonings.h"

namespace pizza {

// A seasoning button of the oven step's seasoning panel; its child 0 is the lock badge.
class SeasoningsController : public gb::Component {
  GB_CLASS(SeasoningsController, gb::Component)
 public:
  std::shared_ptr<Seasoning> seasoning;

  // Chooses the seasoning, or asks for the rewarded video that opens a locked one.
  void setCurrentSeasoning();
};

}  // namespace pizza
