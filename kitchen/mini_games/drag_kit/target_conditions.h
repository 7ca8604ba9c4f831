#pragma once

#include "kitchen/mini_games/drag_kit/target_condition_base.h"

namespace gb {
class Image;
}

namespace kitchen {

// Done at the first tick.
class TargetCondition_DragToPlace : public TargetConditionBase {
  GB_CLASS(TargetCondition_DragToPlace, TargetConditionBase)
 public:
  void Start() override;
  void TargetCondition() override;
  void TargetEffects_Start() override;
  void TargetEffects_Stop() override;
};

// Done once its picture has become opaque, `fadeAmount` / 1000 of alpha per tick.
class TargetCondition_FadeIn : public TargetConditionBase {
  GB_CLASS(TargetCondition_FadeIn, TargetConditionBase)
 public:
  float fadeAmount = 0;
  gb::Ref<gb::Image> targetImage;
  bool targetDone = false;

  void Start() override;
  void TargetCondition() override;
  void TargetEffects_Start() override;
  void TargetEffects_Stop() override;
};

// Done once its picture has become transparent.
class TargetCondition_FadeOut : public TargetConditionBase {
  GB_CLASS(TargetCondition_FadeOut, TargetConditionBase)
 public:
  float fadeAmount = 0;
  gb::Ref<gb::Image> targetImage;
  bool targetDone = false;

  void Start() override;
  void TargetCondition() override;
  void TargetEffects_Start() override;
  void TargetEffects_Stop() override;
};

// Done once ticks have added up to `periodOfTime` seconds; the time adds up over visits.
class TargetCondition_FinishAfterPeriodOfTime : public TargetConditionBase {
  GB_CLASS(TargetCondition_FinishAfterPeriodOfTime, TargetConditionBase)
 public:
  float periodOfTime = 0;
  float timer = 0;
  bool targetDone = false;

  void Start() override;
  void TargetCondition() override;
  void TargetEffects_Start() override;
  void TargetEffects_Stop() override;
};

enum class ETargetDoneGood { UnderDone = 0, DoneGood = 1, OverDone = 2 };

// Done when the item leaves after more than `minTime` and before `maxTime` seconds of ticks;
// staying to `maxTime` fails it on leaving. Every exit starts it over.
class TargetCondition_RightAmountOfTime : public TargetConditionBase {
  GB_CLASS(TargetCondition_RightAmountOfTime, TargetConditionBase)
 public:
  float minTime = 0;
  float maxTime = 0;
  gb::UIEvent<> event_BecameGoodDone;
  gb::UIEvent<> event_BecameOverDone;
  gb::UIEvent<> event_TargetFail;
  float timer = 0;
  ETargetDoneGood tgd = ETargetDoneGood::UnderDone;
  bool goodDoneFlag = false;
  bool overDoneFlag = false;

  void Start() override;
  void TargetCondition() override;
  void TargetEffects_Start() override;
  void TargetEffects_Stop() override;
};

}  // namespace kitchen
