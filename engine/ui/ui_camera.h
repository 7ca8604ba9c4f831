#pragma once

#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace gb {

class Camera;
class Canvas;

// The UI's use of cameras: the main camera, rays through screen points, screen <-> world.
class UICamera {
 public:
  static Camera* Get(const Ref<Camera>& camera);
  // The camera of the main-camera object (null when there is none).
  static Camera* Main();
  // Where a camera canvas sits: `planeDistance` in front of its camera, filling the view.
  // False when the canvas has no camera (it then lies in screen pixels).
  static bool CanvasPlacement(const Canvas& canvas, Vector3& position, Quaternion& rotation,
                              float& unitsPerPixel);
  // A ray from the camera through the screen point; false without a camera.
  static bool ScreenPointToRay(Camera* camera, Vector2 screen, Vector3& origin, Vector3& direction);
  // World -> screen pixels (z: depth in front of the camera). Without a camera the world is
  // screen pixels.
  static Vector3 WorldToScreenPoint(Camera* camera, Vector3 world);
  // Screen pixels at a depth in front of the camera -> world.
  static Vector3 ScreenToWorldPoint(Camera* camera, Vector3 screen);
};

}  // namespace gb
