/*
 * Decides when an item has finished with the target it is on. The base class turns each tick into
 * TargetCondition and the end of contact into TargetEffects_Stop. The placing, fading and
 * fixed-time conditions fire event_TargetDone from a tick, while the condition with a time window
 * gives its verdict when the item leaves.
 */
#include "kitchen/mini_games/drag_kit/target_conditions.h"

#include <stdexcept>

#include "engine/physics2d/collider2d.h"
#include "engine/ui/image.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(TargetConditionBase) {
  GB_FIELD(effectTriggerEnum);
}
GB_DEFINE_CLASS(TargetCondition_DragToPlace) {}
GB_DEFINE_CLASS(TargetCondition_FadeIn) {
  GB_FIELD(fadeAmount);
  GB_FIELD(targetDone);
}
GB_DEFINE_CLASS(TargetCondition_FadeOut) {
  GB_FIELD(fadeAmount);
  GB_FIELD(targetDone);
}
GB_DEFINE_CLASS(TargetCondition_FinishAfterPeriodOfTime) {
  GB_FIELD(periodOfTime);
  GB_FIELD(timer);
  GB_FIELD(targetDone);
}
GB_DEFINE_CLASS(TargetCondition_RightAmountOfTime) {
  GB_FIELD(minTime);
  GB_FIELD(maxTime);
  GB_FIELD(timer);
  GB_FIELD(tgd);
  GB_FIELD(goodDoneFlag);
  GB_FIELD(overDoneFlag);
}

void TargetConditionBase::LogEffects(const char* step) const {
  Debug::Log(std::string(step) + " on " + gameObject()->name());
}

void TargetConditionBase::RequireStayOrRub() const {
  // OnTriggerEnter is also the field's default, so a timed condition whose trigger was left unset
  // in the scene is stopped here, at Start.
  if (effectTriggerEnum == EEffectTriggerEnum::OnTriggerEnter)
    throw std::runtime_error(
        "effectTriggerEnum should be set OnTriggerStay or OnRub for this effect");
}

namespace {

Image* PictureOf(Component& condition) {
  auto* image = condition.GetComponent<Image>();
  // Throwing here makes a fade without a picture fail in Start, where FadeTick would just return
  // on the null image and the target would stay unfinished.
  if (!image) throw std::runtime_error("Image component is missing!");
  return image;
}

// One tick of a fade condition: the alpha moves by `step` until it reaches `limit`; the tick that
// finds it there finishes the target and takes its collider away.
void FadeTick(TargetConditionBase& target, Image* image, float step, bool& done) {
  // The done flag belongs to the condition and keeps the event from firing a second time.
  if (done || !image) return;
  // The sign of step picks which end to test. With fadeAmount 250 a tick adds 0.25, so from alpha
  // 0 four ticks reach 1 and the fifth finishes the target. The comparisons are not exact because
  // a step can carry alpha past the end.
  bool reached = step > 0 ? image->color.a >= 1 : image->color.a <= 0;
  if (!reached) {
    image->color.a += step;
    return;
  }
  // The flag is set before the listeners run, so a tick that one of them causes returns at once.
  done = true;
  if (auto* collider = target.GetComponent<Collider2D>()) collider->SetEnabled(false);
  target.event_TargetDone.Invoke();
}

}  // namespace

void TargetCondition_DragToPlace::Start() {
  // Replaces whatever trigger the scene data gave, since this target is done on its first tick.
  effectTriggerEnum = EEffectTriggerEnum::OnTriggerEnter;
}
void TargetCondition_DragToPlace::TargetCondition() {
  event_TargetDone.Invoke();
}
void TargetCondition_DragToPlace::TargetEffects_Start() {
  LogEffects("TargetEffects_Start");
}
void TargetCondition_DragToPlace::TargetEffects_Stop() {
  LogEffects("TargetEffects_Stop");
}

void TargetCondition_FadeIn::Start() {
  targetImage = Ref<Image>(PictureOf(*this));
}
void TargetCondition_FadeIn::TargetCondition() {
  FadeTick(*this, targetImage.get(), fadeAmount / 1000, targetDone);
}
void TargetCondition_FadeIn::TargetEffects_Start() {
  LogEffects("TargetEffects_Start");
}
void TargetCondition_FadeIn::TargetEffects_Stop() {
  LogEffects("TargetEffects_Stop");
}

void TargetCondition_FadeOut::Start() {
  targetImage = Ref<Image>(PictureOf(*this));
}
void TargetCondition_FadeOut::TargetCondition() {
  // The minus sign is what makes FadeTick count down, so fadeAmount is given as a positive number
  // here too.
  FadeTick(*this, targetImage.get(), -fadeAmount / 1000, targetDone);
}
void TargetCondition_FadeOut::TargetEffects_Start() {
  LogEffects("TargetEffects_Start");
}
void TargetCondition_FadeOut::TargetEffects_Stop() {
  LogEffects("TargetEffects_Stop");
}

void TargetCondition_FinishAfterPeriodOfTime::Start() {
  RequireStayOrRub();
}
void TargetCondition_FinishAfterPeriodOfTime::TargetCondition() {
  if (targetDone) return;
  // The time is tested before it is added to, so the tick that fills the period does not finish
  // the target; the next one does. With a period of 0.04 and a fixed step of 0.02, that is the
  // third tick.
  if (timer < periodOfTime) {
    timer += Time::fixedDeltaTime();
    return;
  }
  targetDone = true;
  event_TargetDone.Invoke();
}
void TargetCondition_FinishAfterPeriodOfTime::TargetEffects_Start() {
  LogEffects("TargetEffects_Start");
}
void TargetCondition_FinishAfterPeriodOfTime::TargetEffects_Stop() {
  LogEffects("TargetEffects_Stop");
}

void TargetCondition_RightAmountOfTime::Start() {
  timer = 0;
  tgd = ETargetDoneGood::UnderDone;
  RequireStayOrRub();
}
void TargetCondition_RightAmountOfTime::TargetCondition() {
  timer += Time::fixedDeltaTime();
  // The upper limit is tested first because a time beyond maxTime is also beyond minTime. With
  // limits 2 and 4, exactly 2 s is still UnderDone, 3 s is DoneGood and 4 s is OverDone. The two
  // flags let each event fire once per visit.
  if (timer >= maxTime) {
    if (overDoneFlag) return;
    overDoneFlag = true;
    tgd = ETargetDoneGood::OverDone;
    event_BecameOverDone.Invoke();
  } else if (timer > minTime) {
    if (goodDoneFlag) return;
    goodDoneFlag = true;
    tgd = ETargetDoneGood::DoneGood;
    event_BecameGoodDone.Invoke();
  }
}
void TargetCondition_RightAmountOfTime::TargetEffects_Start() {
  LogEffects("TargetEffects_Start");
}
void TargetCondition_RightAmountOfTime::TargetEffects_Stop() {
  // The verdict must be read before the reset below. An item that leaves while UnderDone raises
  // neither event and can try again from zero.
  if (tgd == ETargetDoneGood::OverDone)
    event_TargetFail.Invoke();
  else if (tgd == ETargetDoneGood::DoneGood)
    event_TargetDone.Invoke();
  timer = 0;
  tgd = ETargetDoneGood::UnderDone;
  goodDoneFlag = false;
  overDoneFlag = false;
}

}  // namespace kitchen
