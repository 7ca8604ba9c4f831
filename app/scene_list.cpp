#include "app/scene_list.h"

#include "arcade/scenes/arcade_scenes.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "kitchen/scenes/kitchen_scenes.h"
#include "launcher/scenes/launcher_scenes.h"
#include "pizza/scenes/pizza_scenes.h"

namespace gb::app {

void RegisterGameScenes(SceneRegistry& scenes) {
  launcher::RegisterScenes(scenes);
  pizza::RegisterScenes(scenes);
  wok::RegisterScenes(scenes);
  kitchen::RegisterScenes(scenes);
  arcade::RegisterScenes(scenes);
}

}  // namespace gb::app
