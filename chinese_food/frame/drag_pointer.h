#pragma once

#include "engine/engine.h"

namespace wok {

// The finger as the dragged tools read it: the first touch, else the mouse, in screen pixels,
// and that point carried into the world by the main camera.
class DragPointer {
 public:
  DragPointer() = delete;

  static gb::Vector2 Screen();
  // The pointer `depth` units in front of the main camera (the pointer itself without one).
  static gb::Vector3 World(float depth);
  // A screen point `depth` units in front of the main camera.
  static gb::Vector3 ToWorld(gb::Vector2 screen, float depth);
};

}  // namespace wok
