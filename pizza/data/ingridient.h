#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "pizza/data/object_template.h"

namespace gb {
class Sprite;
}  // namespace gb

namespace pizza {

enum class IngridientType { dough = 0, sauce = 1 };

// One ingredient of a dough or sauce recipe.
struct Ingridient {
  std::string name;
  int index = 0;
  gb::Vector2 position;
  std::shared_ptr<gb::Sprite> tableSprite;
  std::shared_ptr<gb::Sprite> pizza_dough_sprite;
  std::shared_ptr<gb::Sprite> cuttedSprite;
  // Added inside the bowl when the ingredient is poured in.
  std::shared_ptr<gb::Sprite> WhenInBowl;
  IngridientType ing_Type = IngridientType::dough;
  int intCuttingPoints = 0;
  // Pieces to cut before it may go into the bowl; 0 or less: no cutting.
  int intCuttingTimes = 0;
  bool cutHorizontal = false;
  ObjectTemplate prefabIfForCut;
  ObjectTemplate prefabIfForCutHorizontal;
};

// A sauce's recipe, in the order its ingredients are worked.
struct Sauce {
  std::vector<Ingridient> ingridients;
};

// The sauce catalogue (a data asset).
struct Sauces {
  std::vector<Sauce> sauces;
};

// A data-asset type without fields.
struct Ingridients {};

}  // namespace pizza
