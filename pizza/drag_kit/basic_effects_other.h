#pragma once

#include <string>

#include "engine/engine.h"
#include "kitchen/mini_games/drag_kit/effects_core.h"

namespace pizza {

// The effects a pizza drag item's events (and its targets') are bound to in the scene: fades,
// fills, hiding for a while, the item and its targets made playable again, its animator.
class BasicEffects_Other : public drag_kit::EffectsCore {
  GB_CLASS(BasicEffects_Other, drag_kit::EffectsCore)
 public:
  gb::Ref<gb::Transform> positionTransformHolder;

  void Effect_Destroy();
  void Effect_JustEnableItemsTargets();
  void Effect_EnableDragableItem(bool enabled);
  void Effect_PlayAnimation(std::string animStateName);
  void Effect_StopAnimation();
  void IncreaseAnimatorCounter();
  void Effect_SoftAppear(float ammount);
  void Effect_SoftDisappear(float ammount);
  void Effect_FadeIn(float ammount);
  void Effect_FadeOut(float ammount);
  void Effect_FadeInByAmmount(float ammount);
  void Effect_FadeOutByAmmount(float ammount);
  void Effect_HideImageForPeriodOfTime(float time);
  void Effect_HideChildrenForPeriodOfTime(float time);
  void Effect_NotDragableForPeriodOfTime(float time);
  void Effect_StopEmitingParticles(bool withChildren);
  void Effect_FillImage(float ammount);
  void Effect_SetCanvasAsParent();
  // The game has no sound for these.
  void PlaySound();
  void StopSound();

 private:
  bool TakeImage(float ammount);
  void ReopenTargets();
  gb::Sequence FadeIn();
  gb::Sequence FadeOut();
  gb::Sequence Fill(float ammount);
  gb::Sequence ShowImageAfter(float time);
  gb::Sequence ShowChildrenAfter(float time);
  gb::Sequence DraggableAfter(float time);
};

}  // namespace pizza
