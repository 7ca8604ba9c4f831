/*
 * Finds the camera of the press or of the current hit from the reference in the matching raycast
 * result.
 */
#include "engine/ui/pointer_event_data.h"

#include "engine/core/scene_object.h"
#include "engine/ui/ui_camera.h"

namespace gb {

Camera* PointerEventData::pressEventCamera() const {
  return UICamera::Get(pointerPressRaycast.eventCamera);
}

Camera* PointerEventData::enterEventCamera() const {
  return UICamera::Get(pointerCurrentRaycast.eventCamera);
}

}  // namespace gb
