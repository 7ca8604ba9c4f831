/*
 * Rejects a pointer hit only when the mask is active, has a rectangle and the screen point lies
 * outside it.
 */
#include "engine/ui/mask.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace gb {

GB_DEFINE_CLASS(Mask) {}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const {
  if (!isActiveAndEnabled()) return true;
  RectTransform* rt = GetComponent<RectTransform>();
  return !rt || RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

}  // namespace gb
