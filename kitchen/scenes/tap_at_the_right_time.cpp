// "TapAtTheRightTime": the arrow sweeps the bar; a tap when it is over the zone cracks one
// egg. One turn per unit of the phase's ingredient, with a black fade between turns.
#include "engine/ui/image.h"
#include "kitchen/mini_games/mini_game_tap_at_the_right_time_manager.h"
#include "kitchen/mini_games/tutorial_tap_at_the_right_time.h"
#include "kitchen/scenes/accuracy_scene_kit.h"
#include "kitchen/scenes/kitchen_scenes.h"

namespace kitchen {

using namespace gb;

void BuildTapAtTheRightTime() {
  kit::Frame f =
      kit::BeginPhaseScene(MiniGameTapAtTheRightTimeManager::kLabel, {0.93f, 0.92f, 0.85f, 1});
  kit::ProgressBar(f, {0, 200});
  kit::Panel("Bowl", f.canvas, {0, -560}, {560, 200}, {0.85f, 0.9f, 0.95f, 1})->raycastTarget =
      false;
  gb::kit::UIRect("PrefabHolder", f.canvas, {0, -250}, {300, 400});
  SceneObject* manager = SceneObject::Create("MiniGameManager");
  manager->AddComponent<MiniGameTapAtTheRightTimeManager>();
  kit::TapZone(f, manager, "Tapped");
  SceneObject::Create("Help")->AddComponent<TutorialTapAtTheRightTime>();
  kit::EndPhaseScene(f, "PopUpTutorialTapAtTheRightTime", "箭头到达绿色区域时\n点击屏幕!", false);
}

}  // namespace kitchen
