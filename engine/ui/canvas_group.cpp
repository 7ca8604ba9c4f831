/*
 * Combines the canvas groups that affect an object by climbing from it through its parents: alphas
 * multiply, while a single non-interactable group switches off what lies below it. Animation reads
 * and writes the alpha by name.
 */
#include "engine/ui/canvas_group.h"

namespace gb {

GB_DEFINE_CLASS(CanvasGroup) {}

bool CanvasGroup::IsRaycastLocationValid(Vector2, Camera*) const {
  return blocksRaycasts;
}

bool CanvasGroup::GetAnimFloat(std::string_view property, float& value) const {
  if (property != "alpha") return false;
  value = alpha;
  return true;
}

bool CanvasGroup::SetAnimFloat(std::string_view property, float value) {
  if (property != "alpha") return false;
  alpha = value;
  return true;
}

float CanvasGroup::AlphaAt(const SceneObject* object) {
  float a = 1;
  for (const SceneObject* o = object; o; o = o->parent()) {
    bool stop = false;
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      a *= g->alpha;
      // Ends the climb only after the other groups on this same object have counted. With 0.5 here
      // and 0.5 on the parent the result is 0.25, or 0.5 when this group ignores its parents.
      if (g->ignoreParentGroups) stop = true;
    }
    if (stop) break;
  }
  return a;
}

bool CanvasGroup::InteractableAt(const SceneObject* object) {
  for (const SceneObject* o = object; o; o = o->parent()) {
    bool stop = false;
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!g->interactable) return false;
      if (g->ignoreParentGroups) stop = true;
    }
    if (stop) break;
  }
  return true;
}

}  // namespace gb
