#pragma once

#include "chinese_food/frame/raw_dough_cut.h"

namespace wok {

// A fried spring roll dragged out of the fryer's net onto the plate: the dough piece's drag with
// its own switch, no bottom limit, unchanged scales and the step "SpringRoll".
class RawSpringRoll : public RawDoughCut {
  GB_CLASS(RawSpringRoll, RawDoughCut)
 public:
  // Apart from the dough pieces' switch: the frying scene turns the rolls on alone.
  static inline gb::Static<bool> bEnabled{false};

 protected:
  const Kind& kind() const override;
};

}  // namespace wok
