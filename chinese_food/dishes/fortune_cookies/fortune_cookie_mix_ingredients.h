#pragma once

#include <string>

#include "chinese_food/dishes/shared/batter_scene.h"

namespace wok {

class ScrollMenu;

// "FortuneCookieMixIngredients": water, flour, sugar and butter into the bowl, a flavour jar
// from the picker (the cookie flavour of the whole chain), then the batter mixed with the whisk
// or the hand mixer. With no rewarded videos offered the hand mixer is free from the start.
class FortuneCookieMixIngredients : public BatterScene {
  GB_CLASS(FortuneCookieMixIngredients, BatterScene)
 public:
  FortuneCookieMixIngredients() : BatterScene("FortuneCookieMixIngredients", 0) {}

  gb::Color imgDoughColor = gb::Color::white();
  int CompletedActionNo = 0;
  gb::Ref<ScrollMenu> scrollMenu;

  void NextPhase(std::string gameStatePhase) override;
  gb::Sequence WaitNextPhase(int phase);
  gb::Sequence EndMixing() override;

 protected:
  void Prepare() override;
  void OnOpeningWait(int i) override;
  gb::Color BatterColour() const override { return imgDoughColor; }
  void OnBatterDone() override { ++CompletedActionNo; }

 private:
  void ChooseFlavour(int flavour);
};

}  // namespace wok
