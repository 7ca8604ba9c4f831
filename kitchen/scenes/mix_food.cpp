// "MixFood": the knob turns around the mix dial; three taps, each when the knob is in the
// zone, mix the phase's dressing (a blender that fills by a third per tap).
#include "kitchen/mini_games/minigame_mix_food_manager.h"
#include "kitchen/mini_games/tutorial_mix_food.h"
#include "kitchen/scenes/accuracy_scene_kit.h"
#include "kitchen/scenes/kitchen_scenes.h"

namespace kitchen {

using namespace gb;

void BuildMixFood() {
  kit::Frame f = kit::BeginPhaseScene(MinigameMixFoodManager::kLabel, {0.95f, 0.9f, 0.93f, 1});
  kit::MixDial(f, {0, 60}, 560);
  gb::kit::UIRect("PrefabHolder", f.canvas, {0, -560}, {400, 600});
  SceneObject* manager = SceneObject::Create("MiniGameManager");
  manager->AddComponent<MinigameMixFoodManager>();
  kit::TapZone(f, manager, "Clicked");
  SceneObject::Create("Help")->AddComponent<TutorialMixFood>();
  kit::EndPhaseScene(f, "PopUpTutorialMixFood", "指针转到绿色区域时\n点击屏幕!\n一共点三次。",
                     false);
}

}  // namespace kitchen
