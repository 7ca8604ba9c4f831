// Scene data of the one-second stop between two pizza scenes ("TransitionScene"): it looks like
// the covering overlay.
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pizza/frame/transition_scene_controller.h"
#include "pizza/scenes/pizza_scene_kit.h"
#include "pizza/scenes/pizza_scenes.h"

namespace pizza {

using namespace gb;

void BuildTransitionScene() {
  kit::Shell shell = kit::SceneShell(kit::kTomato);
  shell.camera->AddComponent<TransitionSceneController>();
  gb::kit::Label("Title", shell.canvas, {0, 80}, {1000, 220}, "Pizza", 120)->color = kit::kCream;
  shell.popUps->transform().SetAsLastSibling();
}

}  // namespace pizza
