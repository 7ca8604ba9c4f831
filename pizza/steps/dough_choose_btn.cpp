#include "pizza/steps/dough_choose_btn.h"

#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/sound_manager_crust.h"
#include "pizza/steps/dough_scene_controller.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(DoughChooseBtn) {
  m.Method("ChooseDoughType", &DoughChooseBtn::ChooseDoughType);
  m.Method("playSound", &DoughChooseBtn::playSound);
}

void DoughChooseBtn::ChooseDoughType() {
  SceneObject* camera = MainCameraObject();
  if (auto* controller = camera ? camera->GetComponent<DoughSceneController>() : nullptr) {
    controller->choosenDough = dough;
    controller->chooseDough(dough);
  }
  if (GameMenager_crust* manager = GameMenager_crust::instance.get().get())
    manager->pizza.dough = dough;
}

void DoughChooseBtn::playSound() {
  if (SoundManager_crust* s = SoundManager_crust::Instance()) s->Play_ButtonClick();
}

}  // namespace pizza
