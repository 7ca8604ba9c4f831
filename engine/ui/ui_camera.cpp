#include "engine/ui/ui_camera.h"

#include "engine/ui/canvas.h"

namespace gb {

// Cameras come with the renderer; until then the UI lies in screen pixels.
Camera* UICamera::Get(const Ref<Camera>&) { return nullptr; }
Camera* UICamera::Main() { return nullptr; }
bool UICamera::CanvasPlacement(const Canvas&, Vector3&, Quaternion&, float&) { return false; }
bool UICamera::ScreenPointToRay(Camera*, Vector2, Vector3&, Vector3&) { return false; }
Vector3 UICamera::WorldToScreenPoint(Camera*, Vector3 world) { return world; }
Vector3 UICamera::ScreenToWorldPoint(Camera*, Vector3 screen) { return screen; }

}  // namespace gb
