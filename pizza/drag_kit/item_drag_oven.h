#pragma once

#include "engine/engine.h"
#include "engine/ui/ui_event.h"
#include "kitchen/mini_games/drag_kit/item_core.h"
#include "pizza/drag_kit/target_condition_base_oven.h"

namespace gb {
class Image;
class PointerEventData;
}  // namespace gb

namespace pizza {

// The pizza game's drag item: dragged onto its targets (each with a `TargetConditionBase_oven`)
// within optional borders; enough done targets finish it: it shows its check mark, snaps into
// its target or slides home, and raises `itemDone` after `waitBeforeItemDone`. It can be made
// draggable again (`ItemReset`). Its object carries a `BasicEffects_Other`.
class ItemDrag_oven : public drag_kit::ItemCore {
  GB_CLASS(ItemDrag_oven, drag_kit::ItemCore)
 public:
  ItemDrag_oven() { startPos = kNotRecorded; }

  // A filled image, 0 to 1.
  gb::Ref<gb::Image> progressBar;
  gb::Ref<gb::SceneObject> checkMark;
  gb::Ref<gb::Transform> topLimitTransform;
  gb::Ref<gb::Transform> botLimitTransform;
  gb::Ref<gb::Transform> leftLimitTransform;
  gb::Ref<gb::Transform> rightLimitTransform;
  bool goToTargetsPositionPosition = false;
  bool lockHorizontalMovement = false;
  bool lockVerticalMovement = false;
  float waitBeforeItemDone = 0;
  gb::UIEvent<> beginDragEvent;
  gb::UIEvent<> endDragEvent;

  bool itemDoneCalled = false;
  bool itemFinished = false;
  bool isDragging = false;
  gb::Vector3 topLimit;
  gb::Vector3 botLimit;
  gb::Vector3 leftLimit;
  gb::Vector3 rightLimit;
  float periodOfTime = 0;
  float ammount = 0;
  // The event of the drag under way (none between drags).
  gb::PointerEventData* currentEventData = nullptr;

  // The home pose and the borders.
  void Initialize();
  void CallEndDrag();
  void ItemDone() override;
  void BackToStartPosition();
  TargetConditionBase_oven* GetCurrentTarget();
  void ItemReset();

  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;

  gb::Sequence CItemDone();
  // Slides the item to a local position, after two physics steps.
  void LerpToTargetPos(gb::Vector3 localTargetPos);
  gb::Sequence FillProgressBarUpToAmmount(float upTo);
  void FillProgressBarByAmmount(TargetConditionBase_oven& target);

  static constexpr gb::Vector3 kNotRecorded{2000, 2000, 2000};

 protected:
  void OnTargetContact(drag_kit::TargetCore& target) override;
  void EnterTick(drag_kit::TargetCore& target) override;
  void AfterStepTick(drag_kit::TargetCore& target) override;
  void OnContactEnd() override;
  void OnTargetFinished() override;
  bool MayFinish() const override { return !itemDoneCalled; }

 private:
  void SetItemBorders();
  void ClampToBorders(gb::Vector3& p) const;
  void SetIndicator(const gb::Ref<gb::Collider2D>& target, bool shown);
  void DisableAllIndicators();
  void EndDrag();
  void GoToTargetPosition();
};

}  // namespace pizza
