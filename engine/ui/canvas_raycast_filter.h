#pragma once

#include "engine/math/vector2.h"

namespace gb {

class Camera;

// A component that can veto pointer hits on the graphics below it (canvas groups, masks).
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const = 0;
};

}  // namespace gb
