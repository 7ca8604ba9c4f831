#pragma once

#include <string>

#include "engine/engine.h"

namespace gb {
class Image;
}  // namespace gb

// Scene data shared by the two bowl steps ("MakeDough", "MakeSauce").
namespace pizza::kit {

// The table and, over it, the bowl "Bowl" (tagged "bowl", with its collider).
gb::Image* TableAndBowl(gb::SceneObject* panel);
// The hand of a hint, not a raycast target.
gb::Image* Hand(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos);
// A table slot: a picture with the pour animator and sound, a trigger box and an
// `IngridientDragController` whose label is `label`.
gb::SceneObject* IngredientSlot(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                                gb::SceneObject* label);
// The ladle (its tip carries the collider) with its stirring sound and mixing pictures.
gb::SceneObject* LadleTool(gb::SceneObject* parent, gb::Vector2 pos);
// "LadleTutorialPanel" (switched off) with the stirring hand "LadleTutorial".
gb::SceneObject* LadleHint(gb::SceneObject* parent);

}  // namespace pizza::kit
