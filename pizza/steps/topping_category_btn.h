#pragma once

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"
#include "pizza/data/toppings.h"

namespace pizza {

// A category tab of the topping panel; the step's controller gives it its category at start.
class ToppingCategoryBtn : public gb::Component, public gb::IPointerClickHandler {
  GB_CLASS(ToppingCategoryBtn, gb::Component)
 public:
  Topping_Category topping_category;

  // Shows this category's list.
  void ChangeCategory();
  // Takes the topping hint off for good.
  void stopTutorial();
  // A tap on the tab pauses the topping hint's count.
  void OnPointerClick(gb::PointerEventData& eventData) override;
};

}  // namespace pizza
