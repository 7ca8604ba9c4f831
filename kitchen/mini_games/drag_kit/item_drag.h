#pragma once

#include "kitchen/mini_games/drag_kit/item_core.h"

namespace kitchen {

// The kitchen's drag item: brought onto its targets, held at z 90 and never above
// "Canvas/TopLimit"; done after `targetsToBeDone` counted targets, `itemDone` 1 s later.
class ItemDrag : public drag_kit::ItemCore {
  GB_CLASS(ItemDrag, drag_kit::ItemCore)
 public:
  // Offset of the held item from the finger, in hundreds of screen pixels.
  gb::Vector2 offsetVector;
  // Not read: the wait before `itemDone` is 1 s.
  float waitBeforeItemDone = 0;
  gb::UIEvent<> onBeginDrag;
  gb::UIEvent<> onEndDrag;
  gb::UIEvent<> onTriggerEnter;
  gb::Vector3 topLimit;
  // Not read.
  float pointerDistance = 0;

  void Start() override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;
  void OnApplicationPause(bool paused) override;

 protected:
  void OnAnyContact() override { onTriggerEnter.Invoke(); }
  void ItemDone() override;

 private:
  void EndDrag();
};

}  // namespace kitchen
