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

// An eating stage whose meal is one captured picture eaten by taps, each a bite out of its
// mask; won when less than 2 % of the food is left before the countdown ends. The scene names
// its picture; the mask is built during the opening, before the tap to eat.
class BiteEatingStage : public EatingStage, public BiteMask {
  GB_CLASS(BiteEatingStage, EatingStage)
 public:
  using EatingStage::EatingStage;

  gb::Ref<gb::Canvas> canvas;
  // Eaten when no meal was captured.
  std::shared_ptr<gb::Sprite> testSprite;

  void Update() override;
  void CalculatePixelsRect();
  gb::Sequence CreateTexture();
  gb::Sequence TestEnd();

 protected:
  // The picture eaten and its rectangle, measured from the screen's centre.
  virtual gb::RawImage* Picture() const = 0;
  virtual gb::RectTransform* PictureRect() const = 0;
  // The meal captured by the scene before.
  virtual std::shared_ptr<gb::Sprite> Meal() const;
  // Besides the stage's permission and the pause.
  virtual bool BitesAllowed() const { return true; }
  // Every press while biting is allowed, in mask units, before the test that it is inside.
  virtual void OnPress(int /*a*/, int /*b*/) {}

  void Prepare() override;
  // The tap-to-eat pop-up is up from the scene's start.
  gb::Sequence LeadToTapToEat() override;
  void OnEatingStarted() override;
  void OnWinShown() override;
};

}  // namespace wok
