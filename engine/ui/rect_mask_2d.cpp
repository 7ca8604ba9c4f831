/*
 * Accepts a hit only inside the rectangle less its padding; a disabled mask or one without a
 * rectangle accepts every point.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace gb {

GB_DEFINE_CLASS(RectMask2D) {}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const {
  if (!isActiveAndEnabled()) return true;
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return true;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera,
                                                                local))
    return false;
  Rect r = rt->rect();
  // A rectangle from -50 to 50 with padding.x 10 and padding.z 20 accepts x from -40 to 30.
  Rect inner = Rect::MinMaxRect(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z,
                                r.yMax() - padding.w);
  return inner.Contains(local);
}

}  // namespace gb
