#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pizza/data/characters.h"
#include "pizza/data/doughs.h"
#include "pizza/data/ingridient.h"
#include "pizza/data/orders_combinations.h"

namespace pizza {

// The game's data assets, loaded once per app run and shared by every scene of it (the unlocks
// change their lock flags in memory).
std::shared_ptr<Toppings> ToppingsAsset();
std::shared_ptr<Cheeses> CheesesAsset();
std::shared_ptr<Seasonings> SeasoningsAsset();
std::shared_ptr<Doughs> DoughsAsset();
// The sauce catalogue (sauce_assets.cpp); the sauce step uses entry 0.
std::shared_ptr<Sauces> SaucesAsset();
// A cut-piece template of the sauce catalogue: an `ObjForCutting` of kind `kind` with one
// vertical cut line at each of `lineXs` (canvas units from the piece's centre).
ObjectTemplate SauceCutPiece(const std::string& name, const std::string& kind,
                             std::vector<float> lineXs);
std::shared_ptr<OrdersCombinations> OrdersAsset();
std::shared_ptr<Characters> CharactersAsset();

}  // namespace pizza
