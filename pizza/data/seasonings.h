#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace pizza {

// One seasoning of the catalogue; `video_locked` is true while it is locked behind a video.
struct Seasoning {
  std::string name;
  bool video_locked = false;
  gb::Vector3 posOnPizza;
};

// The seasoning catalogue (a data asset).
struct Seasonings {
  std::vector<std::shared_ptr<Seasoning>> seasonings;
};

}  // namespace pizza
