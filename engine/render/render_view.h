#pragma once

#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace gb {

class Camera;

// One camera's projection onto one target: world -> camera space -> target pixels.
struct RenderView {
  const Camera* camera = nullptr;
  Matrix4x4 worldToCamera;
  Matrix4x4 cameraToWorld;
  bool orthographic = true;
  float halfHeight = 5;  // ortho: half the view height in units; perspective: tan(fov / 2)
  float aspect = 1;
  float nearClip = 0.3f;
  float farClip = 1000;
  Rect pixelRect;  // the viewport in target pixels
  int cullingMask = -1;
  // The depth buffer of this camera's pass (one float a target pixel, smaller is nearer), or
  // null when nothing drawn uses depth.
  float* depth = nullptr;

  // Camera space -> target pixels (z stays the distance along forward).
  Vector3 CameraToPixel(Vector3 c) const;
  Vector3 PixelToCamera(Vector3 p) const;
  Vector3 WorldToPixel(Vector3 w) const { return CameraToPixel(worldToCamera.MultiplyPoint3x4(w)); }
  Vector3 PixelToWorld(Vector3 p) const { return cameraToWorld.MultiplyPoint3x4(PixelToCamera(p)); }
  // The depth-buffer value of a camera-space point: linear across the screen (the distance
  // for orthographic views, -1 / distance for perspective ones).
  float DepthOf(Vector3 c) const { return orthographic ? c.z : (c.z != 0 ? -1 / c.z : 0); }
};

}  // namespace gb
