/*
 * Turns screen positions of the mouse or a touch into world points, and limits how high a dragged
 * tool may go.
 */
#include "pizza/frame/finger.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace pizza {

gb::Vector3 ScreenToWorld(gb::Vector2 screen) {
  gb::Camera* camera = gb::Camera::main();
  if (!camera) return {screen.x, screen.y, 0};
  return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

gb::Vector3 PointerWorld() {
  const gb::Vector3 m = gb::Input::mousePosition();
  if (gb::Input::touchCount() > 0) return ScreenToWorld(gb::Input::GetTouch(0).position);
  return ScreenToWorld({m.x, m.y});
}

gb::Vector3 FingerBelowTopy(gb::Vector2 screen, const gb::SceneObject* topy, float z) {
  const gb::Vector3 finger = ScreenToWorld(screen);
  // The smaller y wins: with topy at 2, a finger at 3 gives 2 and a finger at 1 stays at 1.
  const float y = topy ? std::min(finger.y, topy->transform().position().y) : finger.y;
  return {finger.x, y, z};
}

}  // namespace pizza
