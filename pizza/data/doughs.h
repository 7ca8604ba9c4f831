#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "pizza/data/ingridient.h"

namespace gb {
class Sprite;
}  // namespace gb

namespace pizza {

// One dough of the dough step's menu.
struct Dough_oven {
  // Compared by the order check.
  std::string name;
  std::vector<Ingridient> ingridients;
  std::shared_ptr<gb::Sprite> DoughPicture;
  std::shared_ptr<gb::Sprite> StetchDough;
  std::shared_ptr<gb::Sprite> DoughText;
  gb::Color color = gb::Color::white();
};

// The dough catalogue (a data asset).
struct Doughs {
  std::vector<Dough_oven> testa;
};

}  // namespace pizza
