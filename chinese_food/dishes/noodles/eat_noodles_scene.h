#pragma once

#include <memory>

#include "chinese_food/dishes/shared/bite_mask.h"
#include "chinese_food/dishes/shared/eating_stage.h"

namespace gb {
class Canvas;
class RawImage;
class RectTransform;
class Sprite;
}  // namespace gb

namespace wok {

// "EatNoodles": the captured meal eaten by taps, each a bite out of its mask; won when less than
// 2 % of the food is left before the countdown ends.
class EatNoodlesScene : public EatingStage, public BiteMask {
  GB_CLASS(EatNoodlesScene, EatingStage)
 public:
  EatNoodlesScene() : EatingStage("EatNoodles") {}

  gb::Ref<gb::Canvas> canvas;
  gb::Ref<gb::RawImage> eatNoodlesImage;
  gb::Ref<gb::RectTransform> eatNoodlesImageRT;
  std::shared_ptr<gb::Sprite> testSprite;

  void Update() override;
  void CalculatePixelsRect();
  gb::Sequence CreateTexture();
  gb::Sequence TestEnd();

 protected:
  void Prepare() override;
  gb::Sequence LeadToTapToEat() override;
  void OnEatingStarted() override;
  void OnWinShown() override;
};

}  // namespace wok
