#pragma once

#include <memory>

#include "engine/engine.h"
#include "pizza/data/cheeses.h"

namespace pizza {

// A cheese button of the cheese panel; its child 0 is the lock badge.
class CheeseController : public gb::Component {
  GB_CLASS(CheeseController, gb::Component)
 public:
  std::shared_ptr<Cheese> cheese;

  // Chooses the cheese, or asks for the rewarded video that opens a locked one.
  void SetCurrentCheese();
};

}  // namespace pizza
