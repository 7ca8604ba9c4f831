#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace gb {

class Camera;
class SceneObject;

// What a pointer hit: the object, where in the world, and through which camera.
struct RaycastResult {
  Ref<SceneObject> gameObject;
  Vector3 worldPosition;
  Vector3 worldNormal;
  Vector2 screenPosition;
  float distance = 0;
  bool isUI = false;
  Ref<Camera> eventCamera;  // null for overlay canvases

  bool isValid() const { return static_cast<bool>(gameObject); }
  void Clear() { *this = RaycastResult{}; }
};

}  // namespace gb
