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

// One cheese of the catalogue; `video_unlocked` is true while it is locked behind a video.
struct Cheese {
  std::string name;
  std::shared_ptr<gb::Sprite> MenuSprite;
  std::shared_ptr<gb::Sprite> OnPizzaSprite;
  bool video_unlocked = false;
  ObjectTemplate prefab;
  // In a working pizza's entry: where it was placed on the pizza picture.
  gb::Vector3 posOnPizza;
};

// The cheese catalogue (a data asset); its entries are shared with the scenes that show them.
struct Cheeses {
  std::vector<std::shared_ptr<Cheese>> cheeses;
};

}  // namespace pizza
