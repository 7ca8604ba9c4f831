#include "pizza/frame/finger.h"

#include "engine/core/input.h"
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

}  // namespace pizza
