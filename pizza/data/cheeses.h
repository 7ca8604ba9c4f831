#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace pizza {

// One cheese of the catalogue; `video_unlocked` is true while it is locked behind a video.
struct Cheese {
  std::string name;
  bool video_unlocked = false;
  gb::Vector3 posOnPizza;
};

// The cheese catalogue (a data asset).
struct Cheeses {
  std::vector<std::shared_ptr<Cheese>> cheeses;
};

}  // namespace pizza
