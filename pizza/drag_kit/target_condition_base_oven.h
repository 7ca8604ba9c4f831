#pragma once

#include "engine/ui/ui_event.h"
#include "kitchen/mini_games/drag_kit/target_core.h"

namespace pizza {

// How an `ItemDrag_oven` on a target ticks its condition; `Never`: not at all.
enum class EEffectTriggerEnum_oven { OnTriggerEnter = 0, OnTriggerStay = 1, OnRub = 2, Never = 3 };

// A target's condition: decides when the item is finished with this target, and can be opened
// again so the item and its targets can be played more than once.
class TargetConditionBase_oven : public drag_kit::TargetCore {
  GB_CLASS(TargetConditionBase_oven, drag_kit::TargetCore)
 public:
  EEffectTriggerEnum_oven effectTriggerEnum = EEffectTriggerEnum_oven::OnTriggerEnter;
  // The item starts and stops touching the target.
  gb::UIEvent<> event_TargetTriggerEnter;
  gb::UIEvent<> event_TargetTriggerExit;

  virtual void TargetCondition(gb::Transform& item) = 0;
  virtual void TargetReset() = 0;
  virtual void TargetEffects_Start() = 0;
  virtual void TargetEffects_Stop() = 0;

  int TickKindValue() const override { return static_cast<int>(effectTriggerEnum); }
  void Tick(gb::Transform& item) override { TargetCondition(item); }
  void ContactEnded() override { TargetEffects_Stop(); }
  void Reopen() override { TargetReset(); }
};

// Done after the item has been on it for `periodOfTime` of physics steps (at once for an
// on-enter target); every counting tick raises `event_targetCondition`.
class TargetCondition_FinishAfterPeriodOfTime_oven : public TargetConditionBase_oven {
  GB_CLASS(TargetCondition_FinishAfterPeriodOfTime_oven, TargetConditionBase_oven)
 public:
  float periodOfTime = 0;
  gb::UIEvent<> event_targetCondition;
  float timer = 0;
  bool targetDone = false;

  void Start() override;
  void TargetCondition(gb::Transform& item) override;
  void TargetReset() override;
  void TargetEffects_Start() override;
  void TargetEffects_Stop() override;
};

}  // namespace pizza
