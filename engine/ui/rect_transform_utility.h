#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace gb {

class Camera;
class RectTransform;

// Screen <-> rectangle conversions. `camera` is the canvas's event camera: null for overlay
// canvases, whose world space is screen pixels.
class RectTransformUtility {
 public:
  // The point of the rectangle's plane under the screen point.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 Camera* camera, Vector3& worldPoint);
  // The same in the rectangle's local space (origin at its pivot).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 Camera* camera, Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                           Camera* camera);
  static Vector2 WorldToScreenPoint(Camera* camera, Vector3 worldPoint);
};

}  // namespace gb
