#pragma once

#include <memory>
#include <vector>

#include "pizza/data/pizza.h"

namespace pizza {

// The orders a customer can phone in (a data asset).
struct OrdersCombinations {
  std::vector<std::shared_ptr<Pizza>> orders;

  // An entry itself (not a copy), drawn by a generator of the call's own from 0 to count - 2:
  // the last entry comes up only when it is the only one. Null for an empty catalogue.
  std::shared_ptr<Pizza> returnRandomPizza() const;
};

}  // namespace pizza
