/*
 * Plugs the spring rolls into the shared dip-to-mouth eater. The accessors return references to
 * this object's own lists and counter, so whatever a caller changes through them is changed here
 * and not in a copy.
 */
#pragma once

#include <vector>

#include "chinese_food/dishes/shared/dip_to_mouth_eater.h"

namespace wok {

// "EatSpringRolls": the fried rolls dipped into the bowl's sauce and eaten.
class EatSpringRolls : public DipToMouthEater {
  GB_CLASS(EatSpringRolls, DipToMouthEater)
 public:
  EatSpringRolls() : DipToMouthEater("EatSpringRolls") {}

  std::vector<gb::Ref<gb::Image>> springRolls;
  std::vector<gb::Ref<gb::Image>> springRollsSauce;
  int springRollsLeft = 0;

  const DipToMouthRow& differences() const override;
  std::vector<gb::Ref<gb::Image>>& pieces() override { return springRolls; }
  std::vector<gb::Ref<gb::Image>>& sauces() override { return springRollsSauce; }
  int& left() override { return springRollsLeft; }
};

}  // namespace wok
