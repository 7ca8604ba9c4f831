#include "pizza/scenes/pizza_scenes.h"

namespace pizza {

using namespace gb;

void RegisterScenes(gb::SceneRegistry& scenes) {
  scenes.Register("MainScene", 1, &BuildMainScene);
}

}  // namespace pizza
