#pragma once

#include <string>
#include <vector>

#include "chinese_food/dishes/shared/eating_stage.h"

namespace gb {
class Image;
}

namespace wok {

class DragItem;

// How one dip-to-mouth eater differs from the others (its scene, and so Replay, is its
// `DishSceneTable` row).
struct DipToMouthRow {
  // Dough colours by flavour and the sauce by `GameData.selectedColor`, in one block that a
  // missing colour ends; else every sauce layer takes the bowl's own colour.
  bool colourTables = false;
  bool lid = false;           // a steamer lid is lifted before hint 0
  bool eatStopsHint = false;  // "DSEat" also stops the tutorial hand
};

// The eating stage in which each piece is dragged into the sauce bowl, then to the mouth, where
// it is eaten; the last piece wins. The pieces are drag items (`ItemNo` 1, snap script
// "eatDimSum" with the bowl as their target); the gate lets them move only after the tap to eat
// and, while one is dipped, only that one.
class DipToMouthEater : public EatingStage {
  GB_CLASS(DipToMouthEater, EatingStage)
 public:
  explicit DipToMouthEater(std::string scene = "") : EatingStage(std::move(scene)) {}

  gb::Ref<gb::Image> imgSauce;
  gb::Ref<gb::Transform> EatPos;
  gb::Ref<gb::Transform> activeItemHolder;
  gb::Ref<DragItem> activeItem;

  void NextPhase(std::string step) override;

  virtual const DipToMouthRow& differences() const = 0;
  // The pieces, their sauce layers and the count still to eat, under the scene's own names.
  virtual std::vector<gb::Ref<gb::Image>>& pieces() = 0;
  virtual std::vector<gb::Ref<gb::Image>>& sauces() = 0;
  virtual int& left() = 0;

 protected:
  bool PiecesGated() const override { return true; }
  void Prepare() override;
  gb::Sequence LeadToTapToEat() override;
  void OnOutOfTime() override;
  // The colour block of the tables; the eater with tables supplies them.
  virtual void ColourFromTables() {}
  // The lid, for the eater that has one.
  virtual gb::Transform* Lid() const { return nullptr; }
  virtual gb::Transform* LidEndPos() const { return nullptr; }
};

}  // namespace wok
