/*
 * Decides whether a touched star counts as the next step of the grinding ring held by its parent.
 * A pass needs the star armed, its ingredient to be the current one and the shaker over the bowl;
 * otherwise nothing changes and the star stays armed.
 */
#include "pizza/steps/salt_pepper_collider.h"

#include "engine/ui/image.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/steps/ingridient_drag_controller.h"
#include "pizza/steps/mill_lunch.h"
#include "pizza/steps/salt_and_pepper_controller.h"
#include "pizza/steps/sauce_scene_cotroller.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(SaltPepperCollider) {
  m.Method("PassedColl", &SaltPepperCollider::PassedColl);
  GB_FIELD(collBehindPassed);
}

void SaltPepperCollider::Start() {
  if (SceneObject* parent = gameObject()->parent())
    sapc = parent->GetComponent<SaltAndPepperController>();
}

void SaltPepperCollider::PassedColl() {
  if (!collBehindPassed || !sapc) return;
  auto* drag = sapc->GetComponent<IngridientDragController>();
  auto* sauce = OnMainCamera<SauceSceneCotroller>();
  if (!drag || !sauce || drag->index != sauce->indexOfIngridient || !sapc->onRightPlaceForUse)
    return;
  // Disarm and hide before advancing, because the last star of a circle may start a new one, which
  // shows every star again, this one included.
  collBehindPassed = false;
  if (auto* image = GetComponent<Image>()) image->SetEnabled(false);
  if (auto* arm = On<MillLunch>(sapc->mill)) arm->SetEnabled(true);
  sapc->changeIndexForNext();
}

}  // namespace pizza
