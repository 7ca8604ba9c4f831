/*
 * Finds a canvas's place among nested canvases and fits a root canvas to the screen. Camera and
 * overlay questions are answered by the outermost canvas, while the draw order climbs only to the
 * nearest canvas that sorts on its own. For a screen canvas the scaler runs first, because both
 * the rectangle and the transform are computed from the scale factor.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_camera.h"

namespace gb {

GB_DEFINE_CLASS(Canvas) {}

void Canvas::Awake() {
  // Without a rect transform UpdateRootRect gives up, and the canvas would not be placed at all.
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
  UpdateRootTransform();
}

bool Canvas::isRootCanvas() const {
  for (SceneObject* p = gameObject()->parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (SceneObject* p = gameObject()->parent(); p; p = p->parent())
    if (Canvas* c = p->GetComponent<Canvas>()) root = c;
  return root;
}

// Asks the next canvas above in turn: a nested canvas with order 9 and no override, inside a root
// of order 5, draws with 5.
int Canvas::renderOrder() const {
  if (sortsOnItsOwn()) return sortingOrder;
  for (SceneObject* p = gameObject()->parent(); p; p = p->parent())
    if (Canvas* c = p->GetComponent<Canvas>()) return c->renderOrder();
  return sortingOrder;
}

bool Canvas::isOverlay() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return true;
  return root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera;
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (root->renderMode == RenderMode::ScreenSpaceCamera) return UICamera::Get(root->worldCamera);
  if (Camera* c = UICamera::Get(root->worldCamera)) return c;
  return UICamera::Main();
}

bool Canvas::UpdateRootRect() {
  // A change of the rectangle reads the layout before it (through rect(), which comes here).
  if (updating_ || !gameObject() || !isRootCanvas() || renderMode == RenderMode::WorldSpace)
    return false;
  if (auto* scaler = GetComponent<CanvasScaler>()) scaler->Apply();
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return false;
  float sf = scaleFactor > 0 ? scaleFactor : 1;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  updating_ = true;
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  // In canvas units: a 720 x 1280 screen at a factor of 2/3 gives 1080 x 1920.
  rt->SetSizeDelta({w / sf, h / sf});
  updating_ = false;
  return true;
}

void Canvas::UpdateRootTransform() {
  if (!UpdateRootRect()) return;
  float sf = scaleFactor > 0 ? scaleFactor : 1;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  Vector3 position;
  Quaternion rotation;
  float unit = 1;  // world units per screen pixel
  if (!UICamera::CanvasPlacement(*this, position, rotation, unit)) {
    // The pivot is the middle of the rectangle, so placing it mid-screen puts the bottom-left
    // corner at the world origin.
    position = {w / 2, h / 2, 0};
    rotation = Quaternion::identity();
    unit = 1;
  }
  transform().SetPosition(position);
  transform().SetRotation(rotation);
  // Canvas units become pixels through sf, and pixels become world units through unit.
  transform().localScale = Vector3(sf * unit, sf * unit, sf * unit);
  if (renderMode == RenderMode::ScreenSpaceOverlay || !worldCamera) transform().localScale.z = 1;
}

}  // namespace gb
