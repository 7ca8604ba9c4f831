/*
 * Hands the meal's picture and its rectangle to BiteEatingStage, which the scene builds on for the
 * eating.
 */
#include "chinese_food/dishes/noodles/eat_noodles_scene.h"

#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace wok {

GB_DEFINE_CLASS(EatNoodlesScene) {}

gb::RawImage* EatNoodlesScene::Picture() const {
  return eatNoodlesImage.get();
}

gb::RectTransform* EatNoodlesScene::PictureRect() const {
  return eatNoodlesImageRT.get();
}

}  // namespace wok
