#pragma once

#include <string>

#include "chinese_food/dishes/shared/batter_scene.h"

namespace wok {

// "SpringRollsMixIngredients": water, flour and salt into the bowl in that order, then the
// batter mixed with the whisk or with the hand mixer that a watched video unlocks.
class SpringRollsMixIngredients : public BatterScene {
  GB_CLASS(SpringRollsMixIngredients, BatterScene)
 public:
  SpringRollsMixIngredients() : BatterScene("SpringRollsMixIngredients", 1) {}

  void NextPhase(std::string step) override;
  gb::Sequence WaitNextPhase(int ingredient);
  gb::Sequence EndMixing() override;

  bool bShowMixerTutorial = true;

 protected:
  void Prepare() override;
  void OnOpeningWait(int i) override;
  void OnMixingFrame() override;

 private:
  gb::Sequence OpenMixing();
};

}  // namespace wok
