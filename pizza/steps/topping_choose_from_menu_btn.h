#pragma once

#include <memory>

#include "engine/engine.h"
#include "pizza/data/toppings.h"

namespace pizza {

// A topping button of a category list: child 0 the lock badge, child 1's child 0 the label.
class ToppingChooseFromMenuBtn : public gb::Component {
  GB_CLASS(ToppingChooseFromMenuBtn, gb::Component)
 public:
  // The catalogue record itself, so an unlock is seen by every later visit of this run.
  std::shared_ptr<Topping> topping;

  // The label shows the topping's name.
  void Start() override;
  // Chooses the topping, or asks for the rewarded video that opens a locked one.
  void TakeThisTopping();
};

}  // namespace pizza
