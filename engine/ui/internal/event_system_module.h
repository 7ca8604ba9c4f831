#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/core/internal/engine_module.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/internal/hit_test_poses.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raycast_result.h"

namespace gb {

class Camera;
class Canvas;
class Component;
class Graphic;
class RectTransform;

// The engine's UI event system. Each frame (input step) it resolves the UI layout, then for
// each pointer (every touch when multi-touch is on, else the primary pointer) hit-tests the
// UI graphics top-most first, then the 2D and 3D colliders through the main camera, and sends
// pointer down/up/click/enter/exit/begin-drag/drag/end-drag/drop to the handlers. It also sends the
// OnMouse* callbacks of colliders hit through the main camera by the primary pointer; those
// ignore the UI: a UI graphic over a collider does not block them.
class EventSystemModule : public EngineModule {
 public:
  static EventSystemModule* Get();  // of the current engine

  void ProcessInput() override;
  void OnSceneLoaded() override;
  bool ScreenPointOf(SceneObject& object, Vector2& out) override;
  // A raw image's texture.
  const Texture* ShownTexture(SceneObject& object) override;

  int pixelDragThreshold() const;
  SceneObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(SceneObject* selected) { selected_ = selected; }
  // Whether the pointer (-1: the primary pointer) was over a UI graphic at the last input step.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  const PointerEventData* GetPointerData(int pointerId) const;

  // Follows the root canvases to the screen, runs the layout groups and places the rect
  // transforms that changed since the last time, with those below them.
  void ResolveLayout();
  // The graphics that can be drawn, bottom first (top-most last), with their canvas sorting.
  struct DrawEntry {
    Graphic* graphic;
    Canvas* sortingCanvas;
  };
  std::vector<DrawEntry> CollectGraphics();
  // The top-most UI graphic under the screen point that takes hits.
  bool RaycastUI(Vector2 screen, RaycastResult& out);
  // UI, then colliders: the first hit wins.
  bool Raycast(Vector2 screen, RaycastResult& out);

  // Replaces the collider hit test; empty: the nearer of the 2D and the 3D hit.
  using ColliderRaycaster = std::function<bool(Vector2 screen, RaycastResult& out)>;
  void SetColliderRaycaster(ColliderRaycaster raycaster) {
    colliderRaycaster_ = std::move(raycaster);
  }
  bool RaycastColliders(Vector2 screen, RaycastResult& out) const;
  // 2D colliders under the point, through the camera (nearest first).
  static bool RaycastColliders2D(Camera& camera, Vector2 screen, RaycastResult& out);
  // 3D colliders along the camera's ray through the point, up to its far plane.
  static bool RaycastColliders3D(Camera& camera, Vector2 screen, RaycastResult& out);

 private:
  friend class RectTransform;
  bool Enabled() const;
  void ProcessPointer(PointerEventData& data, bool pressed, bool released);
  void ProcessPress(PointerEventData& data, bool pressed, bool released);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter);
  void ProcessMouseMessages();

  std::map<int, PointerEventData> pointers_;
  std::set<int> released_;  // pointers released at the last step
  Ref<SceneObject> selected_;
  std::vector<Ref<RectTransform>> changedRects_;  // marked by RectTransform::MarkChanged
  ColliderRaycaster colliderRaycaster_;
  HitTestPoses hitTestPoses_;  // kept only within a raycast
  Ref<SceneObject> mouseOver_;
  Ref<SceneObject> mouseDown_;
};

}  // namespace gb
