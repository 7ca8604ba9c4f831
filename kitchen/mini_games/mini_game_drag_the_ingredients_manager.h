#pragma once

#include "engine/engine.h"
#include "kitchen/data/dish_data.h"

namespace kitchen {

// "拖动配料": drag every ingredient of the phase's dressing onto its place before the countdown
// runs out. The dressing goes under "Canvas/VersionPrefabHolder"; each of its children whose name
// holds "Start" is one ingredient to place.
class MiniGameDragTheIngredientsManager : public gb::Component {
  GB_CLASS(MiniGameDragTheIngredientsManager, gb::Component)
 public:
  static inline gb::Static<gb::Ref<MiniGameDragTheIngredientsManager>> Instance;
  Dish* inCreation = nullptr;
  gb::Ref<gb::SceneObject> prefab;
  int ingredientsToDrag = 0;
  gb::Ref<gb::SceneObject> canvas;

  static constexpr const char* kLabel = "拖动配料";

  void Awake() override;
  void Start() override;
  // One ingredient reached its place.
  void IngredientDragged();
  void MiniGameDone();
  void MiniGameFailed();

 private:
  float timeLimit_ = 0;
};

}  // namespace kitchen
