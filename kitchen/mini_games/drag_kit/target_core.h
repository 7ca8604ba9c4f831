#pragma once

#include "engine/engine.h"
#include "engine/ui/ui_event.h"

// The shared machinery of the drag-to-target kit: a target that a drag item ticks while it is on
// it, and the item itself (item_core.h). The kitchen's classes (`TargetConditionBase`,
// `ItemDrag`) and the pizza's twins derive from these and fill in the seams; the drag, glide,
// contact, tick and counting rules exist only here.
namespace drag_kit {

// How an item on a target ticks it; a game's own trigger enum keeps these numbers.
enum TickKind { kTickOnEnter = 0, kTickOnStay = 1, kTickOnRub = 2 };

class TargetCore : public gb::Component {
  GB_CLASS(TargetCore, gb::Component)
 public:
  // Finishing this target counts towards the item's `targetsToBeDone`.
  bool countTarget = true;
  gb::UIEvent<> event_TargetDone;

  // The target's trigger value (a `TickKind`; any other value is not handled by the item).
  virtual int TickKindValue() const = 0;
  // One tick of the condition by the item whose transform is given.
  virtual void Tick(gb::Transform& item) = 0;
  // The item leaves the target.
  virtual void ContactEnded() = 0;
  // Makes a finished target open again (a game whose targets can be played again).
  virtual void Reopen() {}
};

}  // namespace drag_kit
