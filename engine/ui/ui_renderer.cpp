/*
 * Turns the collected graphics into triangles for one target: a camera's or, with a null camera,
 * the screen. Draw settles the layout first, then takes each graphic through tests that drop it
 * early, has it build its mesh, works out its tint and clip rectangle, and hands the painter its
 * triangles in index order. Mesh vertices and mask corners go through the same ToTarget mapping,
 * so clip and geometry share one coordinate space.
 */
#include "engine/ui/ui_renderer.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/internal/engine.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/render_pass_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/internal/event_system_module.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace gb {

namespace {

Vector2 ToTarget(Camera* camera, Vector3 world) {
  if (!camera) return {world.x, world.y};
  Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

// The screen-aligned bounds of every mask above (and on) the object, intersected.
bool MaskClip(const SceneObject* object, Camera* camera, Rect& clip) {
  // False on return means `clip` was never written, so the caller must not use it then.
  bool any = false;
  for (const SceneObject* o = object; o; o = o->parent()) {
    bool masks = false;
    Vector4 padding;
    if (Mask* m = o->GetComponent<Mask>(); m && m->enabled()) masks = true;
    if (RectMask2D* m = o->GetComponent<RectMask2D>(); m && m->enabled()) {
      masks = true;
      padding = m->padding;
    }
    if (!masks) continue;
    RectTransform* rt = o->GetComponent<RectTransform>();
    if (!rt) continue;
    Rect r = rt->rect();
    // Padding moves the edges inward: x left, y bottom, z right, w top. A rect spanning 0 to 100
    // across with x = 10 and z = 20 gets corners at 10 and 80.
    Vector3 local[4] = {{r.xMin() + padding.x, r.yMin() + padding.y, 0},
                        {r.xMin() + padding.x, r.yMax() - padding.w, 0},
                        {r.xMax() - padding.z, r.yMax() - padding.w, 0},
                        {r.xMax() - padding.z, r.yMin() + padding.y, 0}};
    // All four corners count, since rotation can make any of them the extreme one: a 100 px square
    // turned by 45 degrees gets bounds about 141 px wide.
    Vector2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (auto& l : local) {
      Vector2 p = ToTarget(camera, rt->transform().TransformPoint(l));
      mn = Vector2::Min(mn, p);
      mx = Vector2::Max(mx, p);
    }
    Rect mr = Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
    if (!any) {
      clip = mr;
      any = true;
    } else {
      // Spans 0..100 and 60..200 leave 60..100. Masks that do not meet, such as 0..50 and 80..120,
      // would give a width of -30, hence the clamp to zero below.
      clip = Rect::MinMaxRect(std::max(clip.xMin(), mr.xMin()), std::max(clip.yMin(), mr.yMin()),
                              std::min(clip.xMax(), mr.xMax()), std::min(clip.yMax(), mr.yMax()));
      if (clip.width < 0) clip.width = 0;
      if (clip.height < 0) clip.height = 0;
    }
  }
  return any;
}

}  // namespace

void UIRenderer::Draw(Camera* camera, Painter& painter) {
  EventSystemModule* module = EventSystemModule::Get();
  if (!module) return;
  // The meshes and mask rects read below depend on the layout, so it has to be settled before
  // anything is collected.
  module->ResolveLayout();
  for (const auto& entry : module->CollectGraphics()) {
    Graphic* g = entry.graphic;
    Canvas* root = entry.sortingCanvas->rootCanvas();
    bool overlay = entry.sortingCanvas->isOverlay();
    if (!camera) {
      if (!overlay) continue;
    } else {
      if (overlay) continue;
      if (root->renderMode == RenderMode::ScreenSpaceCamera && root->worldCamera.get() != camera)
        continue;
      if (root->renderMode == RenderMode::WorldSpace) {
        int layer = g->gameObject()->layer();
        // The range test must come before the shift: shifting a 32-bit value by a negative count
        // or by 32 or more is undefined.
        if (layer < 0 || layer > 31 ||
            !((static_cast<uint32_t>(camera->cullingMask) >> layer) & 1u))
          continue;
      }
    }
    // This hides only the mask's own graphic; MaskClip still finds the mask when its children are
    // drawn.
    if (Mask* m = g->GetComponent<Mask>(); m && m->enabled() && !m->showMaskGraphic) continue;
    VertexHelper vh;
    // A failing mesh builder (game code) is logged and leaves out only its own graphic.
    bool built = false;
    // `built` is set only once OnPopulateMesh has returned, so a mesh left half filled by an
    // exception is not drawn.
    auto build = [&] {
      g->OnPopulateMesh(vh);
      built = true;
    };
    if (Engine* e = Engine::current())
      e->Guard(g, "OnPopulateMesh", build);
    else
      build();
    if (!built) continue;
    const auto& verts = vh.vertices();
    const auto& idx = vh.indices();
    if (idx.empty()) continue;
    Color tint = g->rendererColor;
    const Material* material = g->materialForRendering();
    const Texture* alphaMask = nullptr;
    if (material) {
      tint = tint * material->color;
      alphaMask = material->TextureIn("_AlphaTex");
    }
    // The factors multiply: a group alpha of 0.5 and a renderer alpha of 0.5 turn an opaque tint
    // into 0.25. A result of zero skips the clip and vertex work.
    tint.a *= CanvasGroup::AlphaAt(g->gameObject()) * CanvasRenderer::AlphaOf(g->gameObject());
    if (tint.a <= 0) continue;
    Rect clip;
    bool clipped = MaskClip(g->gameObject(), camera, clip);
    const Texture* tex = g->mainTexture();
    // Each vertex is mapped once up front because triangles share them: a quad has four vertices
    // but six indices.
    std::vector<Vector2> screen(verts.size());
    for (std::size_t i = 0; i < verts.size(); ++i)
      screen[i] = ToTarget(camera, g->transform().TransformPoint(verts[i].position));
    // The bound drops an incomplete last triangle: seven indices give two triangles.
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
      // A game mesh may carry indices past its vertices: such a triangle is left out.
      bool valid = true;
      for (int k = 0; k < 3; ++k)
        valid = valid && idx[t + k] >= 0 && static_cast<std::size_t>(idx[t + k]) < verts.size();
      if (!valid) continue;
      Vector2 p[3], uv[3];
      for (int k = 0; k < 3; ++k) {
        p[k] = screen[idx[t + k]];
        uv[k] = verts[idx[t + k]].uv0;
      }
      // The whole triangle takes the colour of its first vertex; the other two vertex colours are
      // not used.
      painter.DrawTriangle(p, tex, uv, verts[idx[t]].color * tint, clipped ? &clip : nullptr,
                           alphaMask);
    }
  }
}

}  // namespace gb
