/*
 * Rebuilds the cached dish scene row on every call, from the active scene's name and the nextScene
 * field.
 */
#include "chinese_food/dishes/shared/dish_stand_in_scene.h"

namespace wok {

GB_DEFINE_CLASS(DishStandInScene) {
  GB_FIELD(nextScene);
}

const DishSceneRow& DishStandInScene::row() const {
  row_.scene = gb::SceneManager::GetActiveScene().name;
  row_.controller = "DishStandInScene";
  row_.next = nextScene;
  row_.firstWaits = {0.5f};
  row_.secondWait = 0.5f;
  return row_;
}

}  // namespace wok
