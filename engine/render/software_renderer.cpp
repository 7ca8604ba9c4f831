#include "engine/render/software_renderer.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/internal/engine.h"
#include "engine/core/internal/hierarchy_paths.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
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

bool InMask(int mask, int layer) {
  if (layer < 0 || layer > 31) return false;
  return (static_cast<unsigned>(mask) >> layer) & 1u;
}

}  // namespace

void SoftwareRenderer::RenderCamera(Camera& camera, RenderTexture& target) {
  RenderView view = camera.MakeView(target.width(), target.height());
  Painter painter(target);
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
      if (local.z > view.farClip) continue;
      if (view.orthographic && local.z < view.nearClip) continue;
      float distance = view.orthographic ? local.z : (c - eye).sqrMagnitude();
      items.push_back({r, r->sortingLayerValue(), r->sortingOrder, distance, paths.Of(o)});
    }
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      if (a.distance != b.distance) return a.distance > b.distance;
      return a.path < b.path;
    });
    // Meshes test and write depth in a buffer of this pass; sprites neither.
    if (std::any_of(items.begin(), items.end(),
                    [](const DrawItem& i) { return i.renderer->usesDepth(); }))
      view.depth = module->ClearedDepth(target.width(), target.height());
    for (const DrawItem& item : items)
      engine->Guard(item.renderer, "Render", [&] { item.renderer->Draw(view, painter); });
  }
  RenderPassRegistry::Run(&camera, painter);
  target.MarkUpdated();
}

void SoftwareRenderer::RenderScreen(RenderTexture& target) {
  target.Clear(Color::black());
  std::vector<Camera*> cameras;
  for (Camera* c : Camera::allCameras())
    if (!c->targetTexture) cameras.push_back(c);
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (Camera* c : cameras) RenderCamera(*c, target);
  Painter painter(target);
  RenderPassRegistry::Run(nullptr, painter);
  // The screen has no alpha.
  Color32* px = target.pixels();
  std::size_t n = static_cast<std::size_t>(target.width()) * target.height();
  for (std::size_t i = 0; i < n; ++i) px[i].a = 255;
  target.MarkUpdated();
}

RenderTexture& SoftwareRenderer::ScreenBuffer() {
  if (Engine* e = Engine::current())
    if (auto* m = e->GetModule<RenderModule>()) return m->screenBuffer();
  static RenderTexture fallback(0, 0);
  return fallback;
}

RenderTexture& SoftwareRenderer::RenderScreenFrame() {
  RenderTexture& screen = ScreenBuffer();
  RenderScreen(screen);
  return screen;
}

}  // namespace gb
