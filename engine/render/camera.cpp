/*
 * Works out where a camera looks and which pixels it covers, converts points between world, screen
 * and viewport, and passes rendering to the software renderer. World and screen conversions share
 * the RenderView that MakeView builds, while the viewport ones go by way of screen pixels.
 * Everything is recomputed from the public fields and the transform on each call, so changed
 * settings count from the next call.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/internal/engine.h"
#include "engine/core/screen.h"
#include "engine/math/mathf.h"
#include "engine/render/software_renderer.h"

namespace gb {

GB_DEFINE_CLASS(Camera) {
  m.Method("Render", &Camera::Render);
}

Camera* Camera::main() {
  Engine* e = Engine::current();
  if (!e) return nullptr;
  auto found = e->IndexedInOrder(StaticClass(), false, [](const Component* c) {
    return c->enabled() && c->CompareTag("MainCamera");
  });
  return found.empty() ? nullptr : static_cast<Camera*>(found.front());
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  Engine* e = Engine::current();
  if (!e) return out;
  for (Component* c :
       e->IndexedInOrder(StaticClass(), false, [](const Component* c) { return c->enabled(); }))
    out.push_back(static_cast<Camera*>(c));
  return out;
}

int Camera::targetWidth() const {
  return targetTexture ? targetTexture->width() : Screen::width();
}
int Camera::targetHeight() const {
  return targetTexture ? targetTexture->height() : Screen::height();
}

namespace {
// A viewport reaching outside 0..1 is cut to the target.
Rect ViewportPixels(const Rect& rect, int targetWidth, int targetHeight) {
  // The edges are clamped, not the size: an x range of -0.5 to 0.5 on a 1080 wide target becomes
  // pixels 0 to 540.
  float x0 = Mathf::Clamp01(rect.xMin()), y0 = Mathf::Clamp01(rect.yMin());
  float x1 = Mathf::Clamp01(rect.xMax()), y1 = Mathf::Clamp01(rect.yMax());
  float w = static_cast<float>(targetWidth), h = static_cast<float>(targetHeight);
  // An inverted rect, its max below its min, comes out empty instead of with a negative size.
  return Rect::MinMaxRect(x0 * w, y0 * h, Mathf::Max(x0, x1) * w, Mathf::Max(y0, y1) * h);
}
}  // namespace

Rect Camera::pixelRect() const {
  return ViewportPixels(rect, targetWidth(), targetHeight());
}

int Camera::pixelWidth() const {
  // The width is rounded by itself, not from rounded edges: on a target 1081 wide, two
  // side-by-side halves are 540.5 each and both report 541.
  return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
  return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
  Rect r = pixelRect();
  // An empty viewport reports 1, which keeps the projection free of a division by zero.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
  // Unit scale keeps distances along the camera's z in world units, however the object is scaled.
  return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  return cameraToWorldMatrix().inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  float a = aspect();
  if (orthographic)
    return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize,
                            orthographicSize, nearClipPlane, farClipPlane);
  return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

RenderView Camera::MakeView(int targetWidth, int targetHeight) const {
  RenderView v;
  v.camera = this;
  v.cameraToWorld = cameraToWorldMatrix();
  v.worldToCamera = v.cameraToWorld.inverse();
  v.orthographic = orthographic;
  // Orthographic: half the height in world units at any distance. Perspective: half the height at
  // distance 1, so 60 degrees gives tan 30, about 0.577, to be multiplied by the distance.
  v.halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  v.nearClip = nearClipPlane;
  v.farClip = farClipPlane;
  v.cullingMask = cullingMask;
  v.pixelRect = ViewportPixels(rect, targetWidth, targetHeight);
  // Taken from the size passed in; aspect() would measure the camera's own target, which may
  // differ.
  v.aspect = v.pixelRect.height > 0 ? v.pixelRect.width / v.pixelRect.height : 1.0f;
  return v;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return MakeView(targetWidth(), targetHeight()).WorldToPixel(world);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return MakeView(targetWidth(), targetHeight()).PixelToWorld(screen);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  Rect r = pixelRect();
  return {r.width != 0 ? (screen.x - r.x) / r.width : 0,
          r.height != 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  RenderView v = MakeView(targetWidth(), targetHeight());
  // The caller's z is ignored: the ray starts on the near plane, not at the camera's position.
  Vector3 nearPoint = v.PixelToWorld({screen.x, screen.y, nearClipPlane});
  if (orthographic) return Ray(nearPoint, transform().forward());
  return Ray(nearPoint, nearPoint - transform().position());
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  return ScreenPointToRay(ViewportToScreenPoint(viewport));
}

void Camera::Render() {
  // Held here: a pass may swap the camera's target while it draws.
  std::shared_ptr<RenderTexture> target = targetTexture;
  if (target) {
    SoftwareRenderer::RenderCamera(*this, *target);
  } else {
    SoftwareRenderer::RenderCamera(*this, SoftwareRenderer::ScreenBuffer());
  }
}

}  // namespace gb
