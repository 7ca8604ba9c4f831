#pragma once

#include "engine/animation/float_property_target.h"
#include "engine/core/component.h"
#include "engine/ui/canvas_raycast_filter.h"

namespace gb {

// Alpha, interactability and raycast blocking for a whole UI subtree. Groups multiply down the
// hierarchy until one that ignores its parent groups.
class CanvasGroup : public Component, public ICanvasRaycastFilter, public IFloatPropertyTarget {
  GB_CLASS(CanvasGroup, Component)
 public:
  float alpha = 1;
  bool interactable = true;
  // False: nothing in the subtree is hit; the pointer goes on to what lies below.
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const override;
  // Clips drive "alpha".
  bool GetAnimFloat(std::string_view property, float& value) const override;
  bool SetAnimFloat(std::string_view property, float value) override;

  // The combined values of the enabled groups on the object and above it.
  static float AlphaAt(const SceneObject* object);
  static bool InteractableAt(const SceneObject* object);
};

}  // namespace gb
