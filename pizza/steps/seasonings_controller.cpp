/*
 * Handles a tap on a seasoning button. A locked seasoning is noted in the manager and a video is
 * requested; an open one becomes the oven step's current seasoning, and the shared check mark
 * moves onto this button. The click sounds in either case, even when no seasoning is set.
 */
#include "pizza/steps/seasonings_controller.h"

#include "engine/ui/image.h"
#include "pizza/frame/crust_services.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/frame/sound_manager_crust.h"
#include "pizza/steps/baking_seasoning_scene_controller.h"
#include "pizza/steps/cheese_tutorial.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(SeasoningsController) {
  m.Method("setCurrentSeasoning", &SeasoningsController::setCurrentSeasoning);
}

void SeasoningsController::setCurrentSeasoning() {
  PlayClick();
  if (!seasoning) return;
  if (seasoning->video_locked) {
    if (GameMenager_crust* manager = Manager()) {
      // The manager must know what to unlock, and for which button, before the video is requested.
      manager->currentSeasoningToUnlock = seasoning;
      manager->type = UnlockType::seasoning;
      manager->toUnlockIfCheeseOrSeasoning = gameObject();
    }
    CallVideo(32);
    return;
  }
  auto* oven = OnMainCamera<Baking_Seasoning_SceneController>();
  if (!oven) return;
  // Stored by value, so later changes to this button's seasoning don't reach the oven's copy.
  oven->currentSeasoning = *seasoning;
  if (SceneObject* hint = oven->seassoningTutorial.get()) {
    if (auto* image = hint->GetComponent<Image>()) image->SetEnabled(false);
  }
  if (SceneObject* check = oven->checkedImage.get()) {
    // There is one check mark for all buttons, so moving it here also takes it off the previous
    // choice.
    check->SetParent(gameObject(), true);
    if (SceneObject* badge = gameObject()->GetChild(0))
      check->transform().SetPosition(badge->transform().position());
  }
  if (SceneObject* hint = oven->seassoningTutorial.get(); hint && hint->activeInHierarchy())
    if (auto* cheese = hint->GetComponent<CheeseTutorial>()) cheese->counter = 0;
}

}  // namespace pizza
