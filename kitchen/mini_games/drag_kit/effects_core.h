#pragma once

#include "engine/engine.h"

namespace gb {
class Image;
}

namespace drag_kit {

// What the kit's effect components share: the soft fades of the object's picture, its
// animator's "Counter", playing a state, destroying the object.
class EffectsCore : public gb::Component {
  GB_CLASS(EffectsCore, gb::Component)
 public:
  // The last value written to the animator's "Counter".
  int tempAnimCounter = 0;
  // The picture being faded and the colour added or taken away per physics step.
  gb::Ref<gb::Image> tmpImage;
  gb::Color tmpColor;

 protected:
  void DestroyOwnObject();
  void PlayState(const std::string& state);
  void IncreaseCounter();
  // From transparent up to opaque, one step of `amount` per physics step.
  void SoftAppear(float amount);
  // From opaque down to transparent, then the object hidden and its picture opaque again.
  void SoftDisappear(float amount);

 private:
  gb::Sequence Appear();
  gb::Sequence Disappear();
};

}  // namespace drag_kit
