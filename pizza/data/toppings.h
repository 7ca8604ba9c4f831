#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace pizza {

// One topping of the catalogue. `video_unlocked` is true while the topping is still locked
// behind a rewarded video.
struct Topping {
  std::string name;
  bool video_unlocked = false;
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
