/*
 * Builds frames by sorting renderers for each camera and layering the cameras over one another.
 * RenderCamera collects the renderers its camera may show, sorts them, draws them through a
 * Painter and then runs that camera's passes. RenderScreen does this for each camera without a
 * target texture, then runs the screen passes and makes the result opaque. RenderScreenFrame
 * applies it to the buffer that ScreenBuffer finds.
 */
#include "engine/render/software_renderer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/core/internal/engine.h"
#include "engine/core/internal/hierarchy_paths.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/internal/parallel.h"
#include "engine/render/internal/render_module.h"
#include "engine/render/painter.h"
#include "engine/render/render_pass_registry.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace gb {

namespace {

struct DrawItem {
  Renderer* renderer;
  int layer;
  int order;
  float distance;         // larger: farther, drawn first
  std::vector<int> path;  // hierarchy order: scene, root index, child indices
};

// Shifting as unsigned keeps bit 31 usable in a negative mask: -1 holds all 32 layers, 5 holds
// layers 0 and 2.
bool InMask(int mask, int layer) {
  if (layer < 0 || layer > 31) return false;
  return (static_cast<unsigned>(mask) >> layer) & 1u;
}

}  // namespace

void SoftwareRenderer::RenderCamera(Camera& camera, RenderTexture& target, const Rect* region) {
  RenderView view = camera.MakeView(target.width(), target.height());
  Painter painter(target);
  if (region) painter.PushClip(*region);
  // Clips narrow one another, so the clear below touches only the part of the viewport inside the
  // region.
  painter.PushClip(view.pixelRect);
  if (camera.clearFlags == CameraClearFlags::SolidColor ||
      camera.clearFlags == CameraClearFlags::Skybox)
    painter.Clear(camera.backgroundColor);

  Engine* engine = Engine::current();
  RenderModule* module = engine ? engine->GetModule<RenderModule>() : nullptr;
  if (module) {
    std::vector<DrawItem> items;
    Vector3 eye = camera.transform().position();
    HierarchyPaths paths(*engine);
    for (Renderer* r : module->renderers().Snapshot()) {
      SceneObject* o = r->gameObject();
      if (!r->isActiveAndEnabled() || !InMask(view.cullingMask, o->layer())) continue;
      Vector3 c = r->bounds().center;
      Vector3 local = view.worldToCamera.MultiplyPoint3x4(c);
      // Only the centre of the bounds is tested. The near test is for orthographic views; in
      // perspective ones nearer items still go to Draw.
      if (local.z > view.farClip) continue;
      if (view.orthographic && local.z < view.nearClip) continue;
      // The squared distance sorts like the distance itself and needs no square root.
      float distance = view.orthographic ? local.z : (c - eye).sqrMagnitude();
      items.push_back({r, r->sortingLayerValue(), r->sortingOrder, distance, paths.Of(o)});
    }
    // Each key counts only when the ones before it tie, so order 0 draws before order 1 in the
    // same layer however near it is.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      if (a.distance != b.distance) return a.distance > b.distance;
      // Paths compare number by number and a prefix comes first: {0, 1} draws before its child {0,
      // 1, 2}, which lands on top.
      return a.path < b.path;
    });
    // Meshes test and write depth in a buffer of this pass; sprites neither.
    if (std::any_of(items.begin(), items.end(),
                    [](const DrawItem& i) { return i.renderer->usesDepth(); }))
      view.depth = module->ClearedDepth(target.width(), target.height());
    for (const DrawItem& item : items)
      engine->Guard(item.renderer, "Render", [&] { item.renderer->Draw(view, painter); });
  }
  // The viewport clip is still pushed, so these passes are confined to it too.
  RenderPassRegistry::Run(&camera, painter);
  target.MarkUpdated();
}

void SoftwareRenderer::RenderScreen(RenderTexture& target, const Rect* region) {
  std::vector<Camera*> cameras;
  for (Camera* c : Camera::allCameras())
    if (!c->targetTexture) cameras.push_back(c);
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  Painter painter(target);
  if (region) painter.PushClip(*region);
  const Rect box = painter.clip();
  // Black first, unless the first camera clears all of it anyway (a frame's worth of writes).
  bool covered = false;
  if (!cameras.empty() && (cameras[0]->clearFlags == CameraClearFlags::SolidColor ||
                           cameras[0]->clearFlags == CameraClearFlags::Skybox)) {
    // If the clip still equals box after narrowing to the viewport, the first camera's clear
    // reaches every pixel to be drawn. A left-half camera on a whole frame leaves the right half,
    // so black is needed.
    painter.PushClip(cameras[0]->MakeView(target.width(), target.height()).pixelRect);
    covered = painter.clip() == box;
    painter.PopClip();
  }
  if (!covered) painter.Clear(Color::black());
  for (Camera* c : cameras) RenderCamera(*c, target, region);
  RenderPassRegistry::Run(nullptr, painter);
  // The screen has no alpha.
  Color32* px = target.pixels();
  // Taken from the clipped box, so pixels outside the region keep their alpha.
  const int x0 = static_cast<int>(box.xMin()), x1 = static_cast<int>(box.xMax());
  const int y0 = static_cast<int>(box.yMin()), y1 = static_cast<int>(box.yMax());
  ParallelRows(y0, y1, x1 - x0, [&](int from, int to) {
    for (int y = from; y < to; ++y) {
      Color32* row = px + static_cast<std::size_t>(y) * target.width();
      for (int x = x0; x < x1; ++x) {  // as words, so that the loop vectorises
        uint32_t w;
        std::memcpy(&w, row + x, 4);
        // Alpha is the fourth byte, the top of a little-endian word: {10, 20, 30, 0} reads as
        // 0x001e140a and becomes 0xff1e140a.
        w |= 0xff000000u;
        std::memcpy(static_cast<void*>(row + x), &w, 4);
      }
    }
  });
  target.MarkUpdated();
}

RenderTexture& SoftwareRenderer::ScreenBuffer() {
  if (Engine* e = Engine::current())
    if (auto* m = e->GetModule<RenderModule>()) return m->screenBuffer();
  // Without an engine or its render module callers still get a valid reference, to one shared
  // target made with size 0 x 0.
  static RenderTexture fallback(0, 0);
  return fallback;
}

RenderTexture& SoftwareRenderer::RenderScreenFrame() {
  RenderTexture& screen = ScreenBuffer();
  RenderScreen(screen);
  return screen;
}

}  // namespace gb
