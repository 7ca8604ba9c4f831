/*
 * Maps camera-space points to target pixels and back, through view coordinates that run from -1 to
 * 1 across the viewport.
 */
#include "engine/render/render_view.h"

namespace gb {

Vector3 RenderView::CameraToPixel(Vector3 c) const {
  float halfW = halfHeight * aspect;
  float nx, ny;
  if (orthographic) {
    nx = c.x / halfW;
    ny = c.y / halfHeight;
  } else {
    // The visible half extents grow with z: at z 10 and halfHeight 0.5, y 5 gives ny 1, the
    // viewport's top edge.
    nx = c.x / (c.z * halfW);
    ny = c.y / (c.z * halfHeight);
  }
  return {pixelRect.x + (nx + 1) * 0.5f * pixelRect.width,
          pixelRect.y + (ny + 1) * 0.5f * pixelRect.height, c.z};
}

Vector3 RenderView::PixelToCamera(Vector3 p) const {
  float nx = pixelRect.width != 0 ? (p.x - pixelRect.x) / pixelRect.width * 2 - 1 : 0;
  float ny = pixelRect.height != 0 ? (p.y - pixelRect.y) / pixelRect.height * 2 - 1 : 0;
  float halfW = halfHeight * aspect;
  if (orthographic) return {nx * halfW, ny * halfHeight, p.z};
  return {nx * p.z * halfW, ny * p.z * halfHeight, p.z};
}

}  // namespace gb
