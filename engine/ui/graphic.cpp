/*
 * Gives UI graphics their default one-quad mesh and decides whether they are drawn and whether a
 * screen point hits them. Both decisions walk up the parents on each call, so changes to ancestors
 * count without any notification.
 */
#include "engine/ui/graphic.h"

#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace gb {

GB_DEFINE_CLASS(Graphic) {}

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
  return GetComponentInParent<Canvas>();
}

std::shared_ptr<Material> Graphic::material() const {
  // Created on first request and kept, so each graphic has its own default material.
  if (!material_) material_ = std::make_shared<Material>("UI/Default");
  return material_;
}

float Graphic::EffectiveAlpha() const {
  // The factors multiply: a colour alpha of 0.5 under a group alpha of 0.5 gives 0.25 when the
  // others are 1.
  return color.a * rendererColor.a * CanvasGroup::AlphaAt(gameObject()) *
         CanvasRenderer::AlphaOf(gameObject());
}

void Graphic::AddQuad(VertexHelper& vh, Vector2 min, Vector2 max, Color c, Vector2 uvMin,
                      Vector2 uvMax) {
  UIVertex q[4];
  q[0] = {Vector3(min.x, min.y, 0), c, {uvMin.x, uvMin.y}};
  q[1] = {Vector3(min.x, max.y, 0), c, {uvMin.x, uvMax.y}};
  q[2] = {Vector3(max.x, max.y, 0), c, {uvMax.x, uvMax.y}};
  q[3] = {Vector3(max.x, min.y, 0), c, {uvMax.x, uvMin.y}};
  vh.AddUIVertexQuad(q);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) const {
  vh.Clear();
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  AddQuad(vh, r.min(), r.max(), color, {0, 0}, {1, 1});
}

bool Graphic::IsDrawable() const {
  if (!isActiveAndEnabled()) return false;
  bool anyCanvas = false;
  for (SceneObject* o = gameObject(); o; o = o->parent()) {
    if (Canvas* c = o->GetComponent<Canvas>()) {
      anyCanvas = true;
      // A disabled canvas anywhere above hides the graphic, even if a nearer one is enabled.
      if (!c->enabled()) return false;
    }
  }
  return anyCanvas;
}

bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) const {
  RectTransform* rt = rectTransform();
  if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera))
    return false;
  bool ignoreParentGroups = false;
  for (SceneObject* o = gameObject(); o;) {
    bool goOn = true;
    for (int i = 0; i < o->componentCount(); ++i) {
      Component* c = o->GetComponentAt(i);
      if (!c || !c->alive()) continue;
      // Stops the climb after this object; its remaining components are still asked.
      if (auto* canvas = ComponentCast<Canvas>(c); canvas && canvas->overrideSorting) goOn = false;
      auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c);
      if (!filter) continue;
      if (auto* group = ComponentCast<CanvasGroup>(c)) {
        if (!group->enabled()) continue;
        if (ignoreParentGroups) continue;
        // The group that sets this is still asked itself; only groups met later are skipped, while
        // other kinds of filter further up keep their say.
        if (group->ignoreParentGroups) ignoreParentGroups = true;
      }
      if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
    o = goOn ? o->parent() : nullptr;
  }
  return true;
}

}  // namespace gb
