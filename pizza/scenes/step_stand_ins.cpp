// Scene data of the step still to be built ("PaintWithSauce"): a placard, a Next button and the
// step frame.
#include "engine/render/placeholder_art.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pizza/frame/menu_manager_oven.h"
#include "pizza/scenes/pizza_scene_kit.h"
#include "pizza/scenes/pizza_scenes.h"
#include "pizza/steps/pizza_step_stand_in.h"

namespace pizza {

using namespace gb;

namespace {

void BuildStandIn(const char* title, Color color) {
  kit::Shell shell = kit::SceneShell(Color(0.93f, 0.85f, 0.75f, 1));
  shell.camera->AddComponent<PizzaStepStandIn>();
  Image* placard = kit::Panel("Placard", shell.canvas, {0, 200}, {860, 700}, color);
  placard->raycastTarget = false;
  gb::kit::Label("Title", placard->gameObject(), {0, 0}, {800, 600}, title, 90)->color =
      kit::kCream;
  kit::RoundButton("Next", shell.canvas, {0, -600}, {420, 170}, kit::kBasil, "下一步", shell.canvas,
                   "GoToNext");
  kit::StepFrame(shell);
  shell.popUps->transform().SetAsLastSibling();
}

}  // namespace

void BuildPaintWithSauce() {
  BuildStandIn("涂酱", Color(0.7f, 0.2f, 0.15f, 1));
}

}  // namespace pizza
