#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "pizza/data/pizza.h"

namespace gb {
class Image;
class Slider;
class Sprite;
}  // namespace gb

namespace pizza {

// The stretch panel of the dough step: rolling progress and the shape choice.
class StretchDought : public gb::Component {
  GB_CLASS(StretchDought, gb::Component)
 public:
  // The rolled-out dough image and the dough ball image.
  gb::Ref<gb::SceneObject> Dough;
  gb::Ref<gb::SceneObject> DoughBeforeStretch;
  gb::Ref<gb::SceneObject> rollingPin;
  // Rolling progress, 0 to 1.
  gb::Ref<gb::Slider> slider;
  gb::Ref<gb::SceneObject> forwardBtn;
  std::shared_ptr<gb::Sprite> doughImage;
  std::shared_ptr<gb::Sprite> doughImageBeforeStretch;
  std::vector<std::shared_ptr<gb::Sprite>> Shapes;
  std::vector<std::shared_ptr<gb::Sprite>> ShapeMasks;
  // The shape outline over the dough; its child 0 is a second image.
  gb::Ref<gb::Image> maskForShape;
  // The rolling hint, hidden when rolling is done.
  gb::Ref<gb::SceneObject> Tutorial;
  gb::Ref<gb::SceneObject> ScrollShapes;

  // One rolling-pin drag event over the dough: 0.005 while below 1; at 1 the pin goes home.
  void Stretch();
  void showScrollAndHideRollingPin();
  void ChooseShape(std::shared_ptr<gb::Sprite> s, pizza::Shapes shape,
                   std::shared_ptr<gb::Sprite> mask);
};

}  // namespace pizza
