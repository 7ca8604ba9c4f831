/*
 * Answers where objects appear on screen and whether a camera can see them, and owns the screen
 * and depth buffers that drawing reuses. Screen positions come from the main camera, while
 * visibility tries each enabled camera in turn, testing the layer mask before the view volume. The
 * camera list is gathered once a frame, but the cameras' settings are read afresh on each query.
 */
#include "engine/render/internal/render_module.h"

#include "engine/physics2d/collider2d.h"
#include "engine/physics3d/collider.h"

#include <algorithm>
#include <limits>

#include "engine/core/internal/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace gb {

RenderModule* RenderModule::Get() {
  Engine* e = Engine::current();
  return e ? e->GetModule<RenderModule>() : nullptr;
}

bool RenderModule::ScreenPointOf(SceneObject& object, Vector2& out) {
  // UI objects are placed by the event system's module.
  if (object.GetComponent("RectTransform")) return false;
  Camera* cam = Camera::main();
  if (!cam) return false;
  Vector3 world = object.transform().position();
  // A collider is hit where its shape is, which its offset may move away from the object.
  if (auto* collider = object.GetComponent<Collider2D>()) {
    // 2D bounds have no depth, so the object's own z is kept.
    Vector2 c = collider->bounds().center();
    world = {c.x, c.y, world.z};
  } else if (auto* solid = object.GetComponent<Collider>()) {
    world = solid->bounds().center;
  }
  Vector3 p = cam->WorldToScreenPoint(world);
  out = {p.x, p.y};
  return true;
}

const Texture* RenderModule::ShownTexture(SceneObject& object) {
  // The shared material: asking for the renderer's own copy would make one.
  auto* renderer = object.GetComponent<Renderer>();
  std::shared_ptr<Material> material = renderer ? renderer->sharedMaterial() : nullptr;
  std::shared_ptr<Texture> texture = material ? material->mainTexture() : nullptr;
  // The raw pointer does not keep the texture alive; it is good only while another owner, such as
  // the material, holds it.
  return texture.get();
}

RenderTexture& RenderModule::screenBuffer() {
  int w = Screen::width(), h = Screen::height();
  // A size change replaces the buffer, so a reference from an earlier call must not be kept across
  // it.
  if (!screen_ || screen_->width() != w || screen_->height() != h) {
    screen_ = std::make_shared<RenderTexture>(w, h, 24);
    screen_->name = "Screen";
  }
  return *screen_;
}

float* RenderModule::ClearedDepth(int width, int height) {
  // Negative sizes become 0 before the multiplication; converted to size_t they would be huge.
  std::size_t n = static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0);
  // The one buffer is refilled on each call, which wipes the depths of the pass before and may
  // move the storage.
  depth_.assign(n, std::numeric_limits<float>::infinity());
  return depth_.data();
}

namespace {

// Whether the world box may show in the camera's view volume: false when all its corners lie
// beyond one plane of it.
bool InViewVolume(const RenderView& v, const Bounds& b) {
  Vector3 mn = b.min(), mx = b.max();
  Vector3 c[8];
  // The bits of i pick the corner: 5 is binary 101, so max x, min y, max z.
  for (int i = 0; i < 8; ++i)
    c[i] = v.worldToCamera.MultiplyPoint3x4(
        {(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z});
  float halfH = v.halfHeight, halfW = v.halfHeight * v.aspect;
  // All the corners must fail the same plane. A box that surrounds the camera passes, and so may
  // one just outside where two planes meet: the test errs towards visible.
  auto allOutside = [&c](auto outside) {
    for (const Vector3& p : c)
      if (!outside(p)) return false;
    return true;
  };
  if (allOutside([&](Vector3 p) { return p.z < v.nearClip; })) return false;
  if (allOutside([&](Vector3 p) { return p.z > v.farClip; })) return false;
  // Orthographic: a box of halfW x halfH; perspective: those at distance 1.
  auto reach = [&v](Vector3 p) { return v.orthographic ? 1.0f : p.z; };
  if (allOutside([&](Vector3 p) { return p.x > halfW * reach(p); })) return false;
  if (allOutside([&](Vector3 p) { return p.x < -halfW * reach(p); })) return false;
  if (allOutside([&](Vector3 p) { return p.y > halfH * reach(p); })) return false;
  if (allOutside([&](Vector3 p) { return p.y < -halfH * reach(p); })) return false;
  return true;
}

}  // namespace

bool RenderModule::SeenByACamera(const Renderer& renderer) {
  Engine* e = Engine::current();
  if (!e) return false;
  // A camera enabled later in the frame is not noticed until the next one; one disabled or
  // destroyed meanwhile is skipped in the loop below.
  if (camerasFrame_ != e->time().frameCount) {
    camerasFrame_ = e->time().frameCount;
    cameras_.clear();
    for (Camera* c : Camera::allCameras()) cameras_.emplace_back(c);
  }
  int layer = renderer.gameObject()->layer();
  // The mask has 32 bits, and a shift by a layer outside 0..31 would be undefined.
  if (layer < 0 || layer > 31) return false;
  Bounds b = renderer.bounds();
  for (const Ref<Camera>& rc : cameras_) {
    Camera* c = rc.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (!((static_cast<unsigned>(c->cullingMask) >> layer) & 1u)) continue;
    if (InViewVolume(c->MakeView(c->targetWidth(), c->targetHeight()), b)) return true;
  }
  return false;
}

}  // namespace gb
