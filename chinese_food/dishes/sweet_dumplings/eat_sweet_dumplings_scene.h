#pragma once

#include <memory>
#include <vector>

#include "chinese_food/dishes/shared/eating_stage.h"

namespace wok {

class Spoon;
struct ItemsColors;

// "EatSweetDumplings": the 60-second round of the sweet-dumpling chain. The spoon scoops one
// dumpling at a time off the plate and carries it to the mouth (`EatPos`); eating every
// dumpling wins. The spoon is locked until the round starts and again once it is over.
class EatSweetDumplingsScene : public EatingStage {
  GB_CLASS(EatSweetDumplingsScene, EatingStage)
 public:
  EatSweetDumplingsScene() : EatingStage("EatSweetDumplings") {}

  std::shared_ptr<ItemsColors> sweetDumplingsDoughColors;
  // An eaten dumpling's entry is emptied.
  std::vector<gb::Ref<gb::Transform>> dumplings;
  int dumplingsLeft = 0;
  gb::Ref<Spoon> spoon;
  gb::Ref<gb::Transform> EatPos;
  gb::Ref<gb::Transform> activeItem;

  void NextPhase(std::string step) override;

 protected:
  void Prepare() override;
  gb::Sequence LeadToTapToEat() override;
  void OnEatingStarted() override;
  void OnOutOfTime() override;

 private:
  void Eat();
  void LockSpoon(bool locked);
};

}  // namespace wok
