/*
 * Uncovers the scene and records its build index; for "PaintWithSauce" it also stores the bare
 * shape as the pizza's surface.
 */
#include "pizza/steps/pizza_step_stand_in.h"

#include "painting/paint_utils.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/frame/transition_overlay.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(PizzaStepStandIn) {}

void PizzaStepStandIn::Start() {
  PlayTransitionOverlay("TransitionHide");
  GameMenager_crust* manager = Manager();
  if (!manager) return;
  const SceneInfo scene = SceneManager::GetActiveScene();
  if (scene.name == "PaintWithSauce") {
    manager->pizza.putSauceOnPizza = false;
    manager->textura = DaubCanvas::PaintUtils::ConvertSpriteToTexture2D(manager->ShapeMask);
    // The call takes only a size, so the shape has to be in `textura` before it.
    manager->CreateSpriteFromPaintTexture(0, 0);
  }
  manager->indexOfScene = scene.buildIndex;
}

}  // namespace pizza
