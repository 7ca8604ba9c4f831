/*
 * Shows a shape's menu picture and passes the chosen shape to the dough. SetShape goes from the
 * main camera's controller to the first child of its stretching object, where StretchDought takes
 * the dough sprite, shape and mask together.
 */
#include "pizza/steps/shape_choose_btn.h"

#include "engine/ui/image.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/frame/sound_manager_crust.h"
#include "pizza/steps/dough_scene_controller.h"
#include "pizza/steps/stretch_dought.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(ShapeChooseBtn) {
  m.Method("SetShape", &ShapeChooseBtn::SetShape);
  m.Method("playSound", &ShapeChooseBtn::playSound);
  GB_FIELD(shape);
}

void ShapeChooseBtn::Start() {
  if (auto* image = GetComponent<Image>()) image->sprite = shapeInMenu;
}

void ShapeChooseBtn::SetShape() {
  auto* controller = OnMainCamera<DoughSceneController>();
  // Without a controller or stretching object the tap is ignored and the dough keeps its shape.
  if (!controller || !controller->doughStretching) return;
  if (SceneObject* panel = controller->doughStretching->GetChild(0))
    if (auto* stretch = panel->GetComponent<StretchDought>())
      stretch->ChooseShape(shapeDough, shape, shapeMask);
}

void ShapeChooseBtn::playSound() {
  PlayClick();
}

}  // namespace pizza
