#include "pizza/scenes/pizza_scenes.h"

namespace pizza {

void RegisterScenes(gb::SceneRegistry& scenes) {
  scenes.Register("MainScene", 1, &BuildMainScene);
}

}  // namespace pizza
