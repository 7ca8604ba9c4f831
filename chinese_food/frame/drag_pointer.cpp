/*
 * Finds the pointer and turns it into a world position; World chains Screen and ToWorld.
 */
#include "chinese_food/frame/drag_pointer.h"

#include "engine/render/camera.h"

namespace wok {

gb::Vector2 DragPointer::Screen() {
  if (gb::Input::touchCount() > 0) return gb::Input::GetTouch(0).position;
  gb::Vector3 m = gb::Input::mousePosition();
  return {m.x, m.y};
}

gb::Vector3 DragPointer::World(float depth) {
  return ToWorld(Screen(), depth);
}

gb::Vector3 DragPointer::ToWorld(gb::Vector2 screen, float depth) {
  gb::Camera* cam = gb::Camera::main();
  // The pixel coordinates pass through unconverted here, with depth as z.
  if (!cam) return {screen.x, screen.y, depth};
  return cam->ScreenToWorldPoint(gb::Vector3(screen.x, screen.y, depth));
}

}  // namespace wok
