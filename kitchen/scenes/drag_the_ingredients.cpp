// "DragTheIngredients": the phase's dressing (the dish's ingredients and their places) goes under
// "Canvas/VersionPrefabHolder"; the first visit opens its help.
#include "kitchen/scenes/kitchen_scenes.h"

#include "kitchen/mini_games/mini_game_drag_the_ingredients_manager.h"
#include "kitchen/mini_games/tutorial_drag_the_ingredients.h"
#include "kitchen/scenes/kitchen_scene_kit.h"

namespace kitchen {

using namespace gb;

void BuildDragTheIngredients() {
  kit::Frame f = kit::BeginPhaseScene("拖动配料", {0.86f, 0.93f, 0.86f, 1});
  kit::Panel("Counter", f.canvas, {0, -200}, {1040, 1300}, kit::kWood);
  gb::kit::StretchedRect("VersionPrefabHolder", f.canvas);
  SceneObject::Create("MiniGameManager")->AddComponent<MiniGameDragTheIngredientsManager>();
  SceneObject::Create("Help")->AddComponent<TutorialDragTheIngredients>();
  kit::EndPhaseScene(f, "PopUpTutorialDragIngredients", "把每样配料拖到碗里。\n越快越好!");
}

}  // namespace kitchen
