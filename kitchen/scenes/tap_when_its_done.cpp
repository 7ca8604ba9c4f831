// "TapWhenItsDone": the omelette cooks while the arrow sweeps the bar once; a tap when the
// arrow is over the zone takes it off the heat, and letting the sweep run out burns it.
#include "engine/render/placeholder_art.h"
#include "engine/ui/image.h"
#include "kitchen/mini_games/mini_game_tap_when_its_done_manager.h"
#include "kitchen/mini_games/tutorial_tap_when_its_done.h"
#include "kitchen/scenes/accuracy_scene_kit.h"
#include "kitchen/scenes/kitchen_scenes.h"

namespace kitchen {

using namespace gb;

void BuildTapWhenItsDone() {
  kit::Frame f =
      kit::BeginPhaseScene(MiniGameTapWhenItsDoneManager::kLabel, {0.9f, 0.88f, 0.86f, 1});
  kit::ProgressBar(f, {0, 200});
  gb::kit::UIRect("VersionPrefabHolder", f.canvas, {-60, -420}, {760, 560});
  gb::kit::UIRect("PrefabHolder", f.canvas, {-60, -420}, {400, 400});
  SceneObject* manager = SceneObject::Create("MiniGameManager");
  manager->AddComponent<MiniGameTapWhenItsDoneManager>();
  kit::TapZone(f, manager, "Done");
  SceneObject::Create("Help")->AddComponent<TutorialtapWhenItsDone>();
  kit::EndPhaseScene(f, "PopUpTutorialTapWhenItsDone", "食物做好时(箭头在绿色区域)\n点击屏幕!",
                     false);
  kit::HelpDressingHolder(f, "PopUpTutorialTapWhenItsDone");
  // Nothing copies a dressing into this help: it shows a picture of the omelette in its pan.
  SceneObject* background = f.canvas->FindChild(
      "PopUpTutorialTapWhenItsDone/AnimationHolder/Body/ContentHolder/Background");
  gb::kit::Picture("Pan", background, {0, 0}, {300, 300}, {1, 1, 1, 1},
                   PlaceholderArt::CircleSprite(64, 64, {0.3f, 0.3f, 0.33f, 1}))
      ->raycastTarget = false;
  gb::kit::Picture("Omelette", background, {0, 0}, {210, 210}, {1, 1, 1, 1},
                   PlaceholderArt::CircleSprite(64, 64, {0.95f, 0.68f, 0.22f, 1}))
      ->raycastTarget = false;
}

}  // namespace kitchen
