/*
 * Registers the scene lists of the launcher and the games in one registry, calling SetGame before
 * each list so that its scenes go in under that name.
 */
#include "app/scene_list.h"

#include "arcade/scenes/arcade_scenes.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "kitchen/scenes/kitchen_scenes.h"
#include "launcher/scenes/launcher_scenes.h"
#include "painting/scenes/painting_scenes.h"
#include "pizza/scenes/pizza_scenes.h"

namespace gb::app {

void RegisterGameScenes(SceneRegistry& scenes) {
  scenes.SetGame("launcher");
  launcher::RegisterScenes(scenes);
  scenes.SetGame("pizza");
  pizza::RegisterScenes(scenes);
  // The name need not match the namespace: "chinese_food" goes with wok.
  scenes.SetGame("chinese_food");
  wok::RegisterScenes(scenes);
  scenes.SetGame("painting");
  DaubCanvas::RegisterScenes(scenes);
  scenes.SetGame("kitchen");
  kitchen::RegisterScenes(scenes);
  scenes.SetGame("arcade");
  arcade::RegisterScenes(scenes);
  scenes.SetGame("");
}

}  // namespace gb::app
