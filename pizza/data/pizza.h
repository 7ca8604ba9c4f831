#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pizza/data/cheeses.h"
#include "pizza/data/doughs.h"
#include "pizza/data/seasonings.h"
#include "pizza/data/toppings.h"

namespace gb {
class Sprite;
}  // namespace gb

namespace pizza {

// The member names are the texts the player sees; 0 has no member.
enum class Shapes { 圆形 = 1, 星形 = 2, 心形 = 3, 菱形 = 4 };
// 0 (no member) means not baked.
enum class BakedOption { 小火 = 1, 大火 = 2 };

// A value's text: its member name, or its decimal digits when it has none ("0").
std::string EnumText(Shapes shape);
std::string EnumText(BakedOption option);

// A pizza: the one being made, or an order of the order catalogue. In an order the lists name
// what must be on the pizza; on the working pizza each entry is a new record of a placed item.
struct Pizza {
  std::vector<Cheese> cheeses;
  std::vector<Topping> toppings;
  std::vector<Seasoning> seasoning;
  // A record, never missing: an empty name until the dough step writes one.
  Dough_oven dough;
  std::shared_ptr<gb::Sprite> pizzaShape;
  std::shared_ptr<gb::Sprite> sauceOnPizza;
  Shapes shape = Shapes{0};
  bool putSauceOnPizza = false;
  BakedOption bakedOption = BakedOption{0};
};

// A record that carries only a name, as the lists of an order hold them.
template <class Item>
Item ItemNamed(std::string name) {
  Item item;
  item.name = std::move(name);
  return item;
}

// The six-line recipe of a pizza, as the order cloud and the order card show it.
std::string RecipeText(const Pizza& pizza);

}  // namespace pizza
