#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace wok {

class RollingPin;

// "StretchAndCutDough": the batter rolled flat with the rolling pin (four seconds of frames in
// which the pin moves), four circles stamped out of it with the cookie cutter, and the circles
// dragged onto the tray.
class FortuneCookieStretchAndCutDough : public DishScene {
  GB_CLASS(FortuneCookieStretchAndCutDough, DishScene)
 public:
  FortuneCookieStretchAndCutDough() : DishScene("StretchAndCutDough") {}

  // The flat dough: its state "stretchDough" is scrubbed by hand; its child images take the
  // flavour's colour.
  gb::Ref<gb::Animator> animDough;
  float normalisedTime = 0;
  // The tray with its slots: "ShowTray", "HideTray".
  gb::Ref<gb::Animator> animTray;
  gb::Ref<RollingPin> rollingPin;
  // One cut circle; its child "DoughCut" is the draggable piece.
  gb::Ref<gb::SceneObject> DoughCutPrefab;
  // The tray's slots, every cut circle's targets.
  std::vector<gb::Ref<gb::Transform>> DoughEndPos;
  int doughCount = 0;
  int doughInTrayCount = 0;
  // 1 once rolled, 2 once the last circle is on the tray.
  int CompletedActionNo = 0;
  gb::Color imgDoughColor = gb::Color::white();
  std::shared_ptr<ItemsColors> itemsColors;
  int unlockItem = -1;

  void Update() override;
  // The cutter came down on `doughParent`: a circle is laid there.
  void CutDough(gb::Transform* doughParent);
  void NextPhase(std::string gameStatePhase) override;
  gb::Sequence EndStretching();
  gb::Sequence ShowTray();
  gb::Sequence WaitNextPhase(int phase);
  // For a locked item of the scene: asks for a rewarded video (the scene locks nothing).
  void LockedItemClick(int itemNo);
  void UnlockItem() {}

 protected:
  void Prepare() override;
  void OnOpeningWait(int i) override;
};

}  // namespace wok
