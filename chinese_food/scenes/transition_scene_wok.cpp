// "TransitionScene_wok": the empty screen under the closed curtain between two scenes. Its
// switched-off LevelTransition_wok only wakes, to load the requested scene.
#include "chinese_food/scenes/wok_scenes.h"

#include "chinese_food/frame/level_transition_wok.h"
#include "chinese_food/scenes/wok_scene_kit.h"

namespace wok {

void BuildTransitionSceneWok() {
  using namespace kit;
  MainCamera(false);
  CanvasFrame(nullptr, kCream);
  auto* loader = gb::SceneObject::Create("LevelTransition")->AddComponent<LevelTransition_wok>();
  loader->SetEnabled(false);
}

}  // namespace wok
