/*
 * Makes a tapped button's topping the step's current one, or sends a locked one to the rewarded
 * video.
 */
#include "pizza/steps/topping_choose_from_menu_btn.h"

#include "engine/ui/text.h"
#include "pizza/frame/crust_services.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/steps/cheese_topping_scene_controller.h"
#include "pizza/steps/topping_tutorial.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(ToppingChooseFromMenuBtn) {
  m.Method("TakeThisTopping", &ToppingChooseFromMenuBtn::TakeThisTopping);
}

void ToppingChooseFromMenuBtn::Start() {
  SceneObject* holder = gameObject()->GetChild(1);
  SceneObject* label = holder ? holder->GetChild(0) : nullptr;
  if (auto* text = label ? label->GetComponent<Text>() : nullptr; text && topping)
    text->text = topping->name;
}

void ToppingChooseFromMenuBtn::TakeThisTopping() {
  auto* step = OnMainCamera<CheeseToppingSceneController>();
  if (ActiveSceneIs("CheesesAndToppings") && step)
    if (auto* hint = On<ToppingTutorial>(step->TutorialTopping)) hint->stopAll();
  PlayClick();
  if (!topping) return;
  // A true video_unlocked means the topping still needs its video. The manager gets the topping,
  // the unlock type and this button before the video is requested, and the step's current topping
  // stays as it was.
  if (topping->video_unlocked) {
    if (GameMenager_crust* manager = Manager()) {
      manager->currentToppingToUnlock = topping;
      manager->type = UnlockType::topping;
      manager->toUnlockIfCheeseOrSeasoning = gameObject();
    }
    CallVideo(32);
    return;
  }
  if (!step) return;
  step->currentTopping = topping;
  // One mark serves the whole step: it moves under the chosen button and onto its badge's
  // position, so the previous button loses it.
  if (SceneObject* check = step->checkedImage.get()) {
    check->SetParent(gameObject(), true);
    if (SceneObject* badge = gameObject()->GetChild(0))
      check->transform().SetPosition(badge->transform().position());
  }
}

}  // namespace pizza
