#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/raycast_result.h"

namespace gb {

class Camera;
class SceneObject;

// The state of one pointer (a touch, or the mouse) as the event system sees it; every pointer
// event hands it to the handler.
class PointerEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  int pointerId = -1;  // touches: the finger id; the mouse: -1
  InputButton button = InputButton::Left;
  Vector2 position;       // screen pixels, origin bottom-left
  Vector2 delta;          // movement since the last frame
  Vector2 pressPosition;  // where the press began

  Ref<SceneObject> pointerEnter;     // the object the pointer is over (the hit object)
  Ref<SceneObject> pointerPress;     // the object that took the press (down or click handler)
  Ref<SceneObject> rawPointerPress;  // the object hit at the press
  Ref<SceneObject> lastPress;
  Ref<SceneObject> pointerDrag;  // the object that takes the drag events
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<SceneObject>> hovered;

  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;
  bool used = false;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
  void Use() { used = true; }
  void Reset() { used = false; }
  Camera* pressEventCamera() const;
  Camera* enterEventCamera() const;
};

}  // namespace gb
