#pragma once

#include "chinese_food/dishes/shared/bite_eating_stage.h"

namespace gb {
class RawImage;
class RectTransform;
}  // namespace gb

namespace wok {

// "EatNoodles": the captured meal eaten by taps, each a bite out of its mask; won when less than
// 2 % of the food is left before the countdown ends.
class EatNoodlesScene : public BiteEatingStage {
  GB_CLASS(EatNoodlesScene, BiteEatingStage)
 public:
  EatNoodlesScene() : BiteEatingStage("EatNoodles") {}

  gb::Ref<gb::RawImage> eatNoodlesImage;
  gb::Ref<gb::RectTransform> eatNoodlesImageRT;

 protected:
  gb::RawImage* Picture() const override;
  gb::RectTransform* PictureRect() const override;
};

}  // namespace wok
