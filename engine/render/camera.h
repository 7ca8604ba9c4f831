#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "engine/render/render_texture.h"
#include "engine/render/render_view.h"

namespace gb {

// Skybox has no sky here: it clears to backgroundColor like SolidColor. Depth and Nothing keep
// the target's colours. Every camera pass starts with a depth buffer of its own (meshes).
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Sees the world from its object's transform: left-handed, looking along its forward (+z),
// up along its up (+y); the object's scale is ignored. Screen coordinates are pixels of its
// target (the targetTexture, or the Screen) with the origin at the bottom-left corner; the z
// of a screen or viewport point is the distance in front of the camera along its forward.
class Camera : public Component {
  GB_CLASS(Camera, Component)
 public:
  bool orthographic = true;
  float orthographicSize = 5;  // half the view's height in world units
  float fieldOfView = 60;      // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;  // cameras drawing to the screen draw in increasing depth
  Color backgroundColor{49 / 255.0f, 77 / 255.0f, 121 / 255.0f, 0};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  int cullingMask = -1;                          // bit n set: objects on layer n are drawn
  std::shared_ptr<RenderTexture> targetTexture;  // null: the screen
  Rect rect{0, 0, 1, 1};                         // viewport, normalised over the target

  // The first enabled camera on an active object tagged "MainCamera" (null when none).
  static Camera* main();
  // Enabled cameras on active objects, in hierarchy order.
  static std::vector<Camera*> allCameras();

  int targetWidth() const;  // the target's full size
  int targetHeight() const;
  Rect pixelRect() const;  // rect in target pixels
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // World <-> the camera's own space (inverse of its position and rotation).
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near plane through the screen point (ortho: along forward).
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;

  // Renders now: into targetTexture, or (none) into the screen buffer.
  void Render();

  // The projection used for a target of that size.
  RenderView MakeView(int targetWidth, int targetHeight) const;
};

}  // namespace gb
