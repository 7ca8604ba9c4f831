/*
 * Feeds this dish's pieces, sauces, count and lid to the shared dip-and-eat base class, which
 * reaches them through the overrides below. The scene builder fills the lists and references
 * before play.
 */
#pragma once

#include <memory>
#include <vector>

#include "chinese_food/dishes/shared/dip_to_mouth_eater.h"

namespace wok {

struct ItemsColors;

// "EatDimSum": the steamer's lid comes off, then the four pieces are dipped and eaten.
class EatDimSum : public DipToMouthEater {
  GB_CLASS(EatDimSum, DipToMouthEater)
 public:
  EatDimSum() : DipToMouthEater("EatDimSum") {}

  std::vector<gb::Ref<gb::Image>> dimSumPieces;
  std::vector<gb::Ref<gb::Image>> dimSumSauce;
  std::shared_ptr<ItemsColors> dimSumDoughColors;
  std::shared_ptr<ItemsColors> dimSumSauceColors;
  gb::Ref<gb::Transform> bambooSteamerTop;
  gb::Ref<gb::Transform> bsTopEndPos;
  int dimSumLeft = 0;

  const DipToMouthRow& differences() const override;
  // Returned by reference, as are the sauces and the count, so whatever the base changes is
  // changed in this object's own fields.
  std::vector<gb::Ref<gb::Image>>& pieces() override { return dimSumPieces; }
  std::vector<gb::Ref<gb::Image>>& sauces() override { return dimSumSauce; }
  int& left() override { return dimSumLeft; }

 protected:
  void ColourFromTables() override;
  gb::Transform* Lid() const override { return bambooSteamerTop.get(); }
  gb::Transform* LidEndPos() const override { return bsTopEndPos.get(); }
};

}  // namespace wok
