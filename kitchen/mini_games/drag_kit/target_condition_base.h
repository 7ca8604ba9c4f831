#pragma once

#include "kitchen/mini_games/drag_kit/target_core.h"

namespace kitchen {

// How an `ItemDrag` on a target ticks its condition.
enum class EEffectTriggerEnum { OnTriggerEnter = 0, OnTriggerStay = 1, OnRub = 2 };

// A target's condition: decides when the item is finished with this target.
class TargetConditionBase : public drag_kit::TargetCore {
  GB_CLASS(TargetConditionBase, drag_kit::TargetCore)
 public:
  EEffectTriggerEnum effectTriggerEnum = EEffectTriggerEnum::OnTriggerEnter;

  virtual void TargetCondition() = 0;
  virtual void TargetEffects_Start() = 0;
  virtual void TargetEffects_Stop() = 0;

  int TickKindValue() const override { return static_cast<int>(effectTriggerEnum); }
  void Tick(gb::Transform&) override { TargetCondition(); }
  void ContactEnded() override { TargetEffects_Stop(); }

 protected:
  // The debug line of an effect step that does nothing else.
  void LogEffects(const char* step) const;
  // The timed conditions need an item that stays or rubs.
  void RequireStayOrRub() const;
};

}  // namespace kitchen
