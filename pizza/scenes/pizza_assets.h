#pragma once

#include <memory>

#include "pizza/data/characters.h"
#include "pizza/data/doughs.h"
#include "pizza/data/orders_combinations.h"

namespace pizza {

// The game's data assets, loaded once per app run and shared by every scene of it (the unlocks
// change their lock flags in memory).
std::shared_ptr<Toppings> ToppingsAsset();
std::shared_ptr<Cheeses> CheesesAsset();
std::shared_ptr<Seasonings> SeasoningsAsset();
std::shared_ptr<Doughs> DoughsAsset();
std::shared_ptr<OrdersCombinations> OrdersAsset();
std::shared_ptr<Characters> CharactersAsset();

}  // namespace pizza
