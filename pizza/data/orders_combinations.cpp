/*
 * Hands out random orders as shared entries, so changing a drawn pizza changes the catalogue too.
 */
#include "pizza/data/orders_combinations.h"

#include "engine/core/random.h"

namespace pizza {

std::shared_ptr<Pizza> OrdersCombinations::returnRandomPizza() const {
  if (orders.empty()) return nullptr;
  gb::SystemRandom random;
  const int index = random.Next(0, static_cast<int>(orders.size()) - 1);
  return orders[static_cast<std::size_t>(index)];
}

}  // namespace pizza
