/*
 * Handles a press on a cheese button. A locked cheese is noted in the game manager and a video is
 * requested; an open one becomes the step's current cheese, gets the check mark and quiets the
 * hint.
 */
#include "pizza/steps/cheese_controller.h"

#include "engine/ui/image.h"
#include "pizza/frame/crust_services.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/steps/cheese_topping_scene_controller.h"
#include "pizza/steps/cheese_tutorial.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(CheeseController) {
  m.Method("SetCurrentCheese", &CheeseController::SetCurrentCheese);
}

void CheeseController::SetCurrentCheese() {
  PlayClick();
  if (!cheese) return;
  // A true video_unlocked means that the video is still owed. The manager is told what to unlock
  // before the video is called for.
  if (cheese->video_unlocked) {
    if (GameMenager_crust* manager = Manager()) {
      manager->currentCheeseToUnlock = cheese;
      manager->type = UnlockType::cheese;
      manager->toUnlockIfCheeseOrSeasoning = gameObject();
    }
    CallVideo(32);
    return;
  }
  auto* step = OnMainCamera<CheeseToppingSceneController>();
  if (!step) return;
  // A copy of the record, so later changes to the shared one do not reach the current choice.
  step->currentCheese = *cheese;
  if (SceneObject* check = step->checkedImage.get()) {
    check->SetParent(gameObject(), true);
    if (SceneObject* badge = gameObject()->GetChild(0))
      check->transform().SetPosition(badge->transform().position());
  }
  if (SceneObject* hint = step->TutorialCheeses.get()) {
    if (auto* image = hint->GetComponent<Image>()) image->SetEnabled(false);
    // Restarts the idle count, but only for a hint that is active.
    if (auto* cheeseHint = hint->GetComponent<CheeseTutorial>();
        cheeseHint && hint->activeInHierarchy())
      cheeseHint->counter = 0;
  }
}

}  // namespace pizza
