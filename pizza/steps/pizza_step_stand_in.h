#pragma once

#include "engine/engine.h"

namespace pizza {

// Stands in for a step scene that is not built yet ("MakeSauce", "PaintWithSauce"): the scene's start row (the overlay uncovers it, its build index goes
// into the manager's `indexOfScene`) and a Next button; "PaintWithSauce" leaves the pizza
// unpainted, as leaving that step without painting does.
class PizzaStepStandIn : public gb::Component {
  GB_CLASS(PizzaStepStandIn, gb::Component)
 public:
  void Start() override;
};

}  // namespace pizza
