/*
 * Installs the crust services, then enters the nine pizza scenes in the registry, each with its
 * name, build index and builder.
 */
#include "pizza/scenes/pizza_scenes.h"

#include "launcher/pizza/crust_bridge_services.h"

namespace pizza {

void RegisterScenes(gb::SceneRegistry& scenes) {
  launcher::InstallCrustServices();
  // Builders are passed by address and not called here. Each scene needs an index of its own.
  scenes.Register("MainScene", 1, &BuildMainScene);
  scenes.Register("MakeDough", 2, &BuildMakeDough);
  scenes.Register("MakeSauce", 3, &BuildMakeSauce);
  scenes.Register("PaintWithSauce", 4, &BuildPaintWithSauce);
  scenes.Register("CheesesAndToppings", 5, &BuildCheesesAndToppings);
  scenes.Register("BakeAndSeasonings", 6, &BuildBakeAndSeasonings);
  scenes.Register("checkOrderAndDeliverPizza", 7, &BuildCheckOrderAndDeliverPizza);
  scenes.Register("TransitionScene", 8, &BuildTransitionScene);
  scenes.Register("DragKitFixture_oven", 9, &BuildDragKitFixture_oven);
}

}  // namespace pizza
