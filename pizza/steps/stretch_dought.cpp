/*
 * Turns drag events into a cross-fade from the dough ball to the rolled dough, with the slider as
 * the one progress counter. Once the slider is full, rolling ends and the pin, the slider and the
 * hint are put away. Choosing a shape draws it as the outline, tints both dough images and records
 * the choice in the manager.
 */
#include "pizza/steps/stretch_dought.h"

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/steps/dough_scene_controller.h"
#include "pizza/steps/rolling_pin_controller.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(StretchDought) {
  m.Method("Stretch", &StretchDought::Stretch);
  m.Method("showScrollAndHideRollingPin", &StretchDought::showScrollAndHideRollingPin);
}

namespace {

void AddAlpha(Image* image, float delta) {
  if (image) image->color.a += delta;
}

const Dough_oven* ChosenDough() {
  auto* controller = OnMainCamera<DoughSceneController>();
  return controller ? &controller->choosenDough : nullptr;
}

}  // namespace

void StretchDought::Stretch() {
  if (!slider) return;
  // Read before the step is added, so the call that brings the slider to 1 does not finish the
  // rolling; the next one does. From 0 that is about 200 steps of 0.005 and one finishing call.
  const bool full = slider->value() >= 1;
  if (!full) {
    slider->SetValue(slider->value() + 0.005f);
    AddAlpha(On<Image>(Dough), 0.01f);
  }
  if (slider->value() < 0.4f) {
    AddAlpha(On<Image>(DoughBeforeStretch), -0.005f);
  } else {
    AddAlpha(On<Image>(DoughBeforeStretch), -0.02f);
    // Growth starts at 0.4: over the remaining 120 or so steps the scale gains about 0.24 in x and
    // y.
    if (Image* rolled = On<Image>(Dough)) {
      if (const Dough_oven* d = ChosenDough()) rolled->sprite = d->StetchDough;
      Vector3& s = rolled->transform().localScale;
      s = Vector3(s.x + 0.002f, s.y + 0.002f, 0);
    }
  }
  if (!full) return;
  if (rollingPin)
    if (auto* pin = rollingPin->GetComponent<RollingPinController>())
      pin->endDragingAndBackToStartPositionAndDisable();
  slider->gameObject()->SetActive(false);
  if (Tutorial) Tutorial->SetActive(false);
}

void StretchDought::showScrollAndHideRollingPin() {
  if (rollingPin) rollingPin->SetActive(false);
  if (ScrollShapes) ScrollShapes->SetActive(true);
}

void StretchDought::ChooseShape(std::shared_ptr<Sprite> s, pizza::Shapes shape,
                                std::shared_ptr<Sprite> mask) {
  if (Image* outline = maskForShape.get()) {
    outline->sprite = s;
    if (SceneObject* second = outline->gameObject()->GetChild(0))
      if (auto* image = second->GetComponent<Image>()) image->sprite = s;
  }
  if (const Dough_oven* d = ChosenDough()) {
    // Alpha is kept, so tinting does not undo the fade that Stretch has reached.
    for (Image* image : {On<Image>(DoughBeforeStretch), On<Image>(Dough)})
      if (image) image->color = Color(d->color.r, d->color.g, d->color.b, image->color.a);
  }
  if (GameMenager_crust* manager = Manager()) {
    manager->pizza.shape = shape;
    manager->ShapeMask = s;
    manager->mask = std::move(mask);
  }
  if (forwardBtn) forwardBtn->SetActive(true);
}

}  // namespace pizza
