#pragma once

#include <string>
#include <vector>

#include "engine/ui/ui_event.h"
#include "kitchen/mini_games/drag_kit/effects_core.h"

namespace gb {
class Animator;
}

namespace kitchen {

// Effects on the object they sit on, bound in scene data to the kit's events.
class OtherBasicEffects : public drag_kit::EffectsCore {
  GB_CLASS(OtherBasicEffects, drag_kit::EffectsCore)
 public:
  void Effect_Destroy() { DestroyOwnObject(); }
  // The `ItemDrag` here, its collider, its body and its targets' colliders on or off.
  void Effect_EnableDragableItem(bool enabled);
  void Effect_PlayAnimation(std::string animStateName) { PlayState(animStateName); }
  void Effect_StopAnimation() {}
  void IncreaseAnimatorCounter() { IncreaseCounter(); }
  void Effect_SoftAppear(float ammount) { SoftAppear(ammount); }
  void Effect_SoftDisappear(float ammount) { SoftDisappear(ammount); }
};

// The animator int "Counter" up and down.
class BasicEffects_AnimatorStateManager : public gb::Component {
  GB_CLASS(BasicEffects_AnimatorStateManager, gb::Component)
 public:
  gb::Ref<gb::Animator> anim;

  void Start() override;
  void Effect_IncreaseStateCounter();
  void Effect_DecreaseStateCounter();
};

// A group of objects shown (or hidden) one by one.
class BasicEffects_ItemGroupManager : public gb::Component {
  GB_CLASS(BasicEffects_ItemGroupManager, gb::Component)
 public:
  std::vector<gb::Ref<gb::SceneObject>> items;
  gb::UIEvent<> finishedGroupOfItems;
  int counter = 0;

  void Start() override { counter = 0; }
  void SetCounterToZero() { counter = 0; }
  void SetCounterToMax() { counter = static_cast<int>(items.size()) - 1; }
  void Effect_ActivateOneByOneForward(bool destroyPrevious);
  void Effect_DeactivateOneByOneForward(bool destroyPrevious);
};

}  // namespace kitchen
