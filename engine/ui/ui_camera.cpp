/*
 * Wraps camera lookups and conversions for the UI so that callers can pass a null camera. Without
 * one, the point conversions hand back their input unchanged, while the placement and ray calls
 * return false and leave their out parameters untouched.
 */
#include "engine/ui/ui_camera.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace gb {

Camera* UICamera::Get(const Ref<Camera>& camera) {
  return camera.get();
}

Camera* UICamera::Main() {
  return Camera::main();
}

bool UICamera::CanvasPlacement(const Canvas& canvas, Vector3& position, Quaternion& rotation,
                               float& unitsPerPixel) {
  Camera* cam = canvas.worldCamera.get();
  if (!cam || canvas.renderMode != RenderMode::ScreenSpaceCamera) return false;
  const Transform& t = cam->transform();
  float d = canvas.planeDistance;
  position = t.position() + t.forward() * d;
  rotation = t.rotation();
  // Height of the view at the canvas's distance: orthographic size 5 gives 10 units at any
  // distance, and a 90 degree field of view at distance 100 gives 2 * 100 * tan(45 degrees) = 200.
  float worldHeight = cam->orthographic
                          ? 2 * cam->orthographicSize
                          : 2 * d * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
  int h = cam->pixelHeight();
  // 10 units over 1000 pixels give 0.01; a height of 0 falls back to 1 instead of dividing by
  // zero.
  unitsPerPixel = h > 0 ? worldHeight / static_cast<float>(h) : 1;
  return true;
}

bool UICamera::ScreenPointToRay(Camera* camera, Vector2 screen, Vector3& origin,
                                Vector3& direction) {
  if (!camera) return false;
  Ray r = camera->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
  origin = r.origin;
  direction = r.direction;
  return true;
}

Vector3 UICamera::WorldToScreenPoint(Camera* camera, Vector3 world) {
  return camera ? camera->WorldToScreenPoint(world) : world;
}

Vector3 UICamera::ScreenToWorldPoint(Camera* camera, Vector3 screen) {
  return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

}  // namespace gb
