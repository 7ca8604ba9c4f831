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

// One seasoning of the catalogue; `video_locked` is true while it is locked behind a video.
struct Seasoning {
  std::string name;
  std::shared_ptr<gb::Sprite> tableSprite;
  std::shared_ptr<gb::Sprite> OnPizzaSprite;
  ObjectTemplate prefab;
  bool video_locked = false;
  gb::Vector3 posOnPizza;
};

// The seasoning catalogue (a data asset).
struct Seasonings {
  std::vector<std::shared_ptr<Seasoning>> seasonings;
};

}  // namespace pizza
