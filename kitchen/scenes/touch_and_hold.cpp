// "TouchAndHold": pressing the lower screen pours the milk and starts the arrow; letting go
// when the arrow is over the zone stops the glass at the line.
#include "kitchen/mini_games/mini_game_touch_and_hold_manager.h"
#include "kitchen/mini_games/tutorial_touch_and_hold.h"
#include "kitchen/scenes/accuracy_scene_kit.h"
#include "kitchen/scenes/kitchen_scenes.h"

namespace kitchen {

using namespace gb;

void BuildTouchAndHold() {
  kit::Frame f = kit::BeginPhaseScene(MiniGameTouchAndHoldManager::kLabel, {0.92f, 0.9f, 0.95f, 1});
  kit::ProgressBar(f, {0, 200});
  gb::kit::UIRect("VersionPrefabHolder", f.canvas, {120, -520}, {320, 460});
  gb::kit::UIRect("PrefabHolder", f.canvas, {-60, -120}, {200, 300});
  SceneObject* manager = SceneObject::Create("MiniGameManager");
  manager->AddComponent<MiniGameTouchAndHoldManager>();
  kit::PressZone(f, manager, "Touch", "TouchEnded");
  SceneObject::Create("Help")->AddComponent<TutorialTouchAndHold>();
  kit::EndPhaseScene(f, "PopUpTutorialTouchAndHolder",
                     "按住屏幕开始倒牛奶,\n箭头到达绿色区域时松开!", false);
  kit::HelpDressingHolder(f, "PopUpTutorialTouchAndHolder");
}

}  // namespace kitchen
