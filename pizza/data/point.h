#pragma once

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace pizza {

// One cut line of a piece on the cutting board.
struct Point {
  gb::Ref<gb::SceneObject> p1;
  gb::Ref<gb::SceneObject> p2;
  bool cutted = false;
};

}  // namespace pizza
