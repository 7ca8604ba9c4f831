#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "pizza/data/object_template.h"

namespace gb {
class Sprite;
}  // namespace gb

namespace pizza {

// One topping of the catalogue. `video_unlocked` is true while the topping is still locked
// behind a rewarded video.
struct Topping {
  std::string name;
  std::shared_ptr<gb::Sprite> MenuSprite;
  std::shared_ptr<gb::Sprite> OnPizzaSprite;
  bool video_unlocked = false;
  ObjectTemplate prefab;
  std::string categoryName;
  gb::Vector3 posOnPizza;
};

// A page of the topping picker.
struct Topping_Category {
  std::string name;
  std::vector<std::shared_ptr<Topping>> toppings;
};

// The topping catalogue (a data asset).
struct Toppings {
  std::vector<Topping_Category> toppingsCatgegories;
};

}  // namespace pizza
