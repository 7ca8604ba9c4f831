#include "kitchen/scenes/kitchen_scenes.h"

namespace kitchen {

using namespace gb;

void RegisterScenes(gb::SceneRegistry& scenes) {
  scenes.Register("HomeScene_chef", 60, &BuildHomeSceneChef);
}

}  // namespace kitchen
