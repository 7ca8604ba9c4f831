/*
 * Sets up the kitchen's services and object templates, then enters its eleven scenes under the
 * consecutive build indices 60 to 70. Each builder is handed over as a function pointer and is not
 * called here.
 */
#include "kitchen/scenes/kitchen_scenes.h"

#include "launcher/kitchen/kitchen_bridge_services.h"

namespace kitchen {

using namespace gb;

void RegisterScenes(gb::SceneRegistry& scenes) {
  launcher::InstallKitchenServices();
  RegisterTemplates();
  // The next index free in this list is 71.
  scenes.Register("HomeScene_chef", 60, &BuildHomeSceneChef);
  scenes.Register("GroceriesAndRestaurant", 61, &BuildGroceriesAndRestaurant);
  scenes.Register("EndGameScreen", 62, &BuildEndGameScreen);
  scenes.Register("DragTheIngredients", 63, &BuildDragTheIngredients);
  scenes.Register("KneadTheDough", 64, &BuildKneadTheDough);
  scenes.Register("SliceFood", 65, &BuildSliceFood);
  scenes.Register("MixFood", 66, &BuildMixFood);
  scenes.Register("TapAtTheRightTime", 67, &BuildTapAtTheRightTime);
  scenes.Register("TapWhenItsDone", 68, &BuildTapWhenItsDone);
  scenes.Register("TouchAndHold", 69, &BuildTouchAndHold);
  scenes.Register("DragKitFixture", 70, &BuildDragKitFixture);
}

}  // namespace kitchen
