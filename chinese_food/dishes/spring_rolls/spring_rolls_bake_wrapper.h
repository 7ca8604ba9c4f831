#pragma once

#include <string>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace gb {
class Image;
}

namespace wok {

class Spatula;

// "SpringRollsBakeWrapper": the ladle takes batter from the bowl and pours it on the pan, the
// spatula spreads it in two circles, and the wrapper bakes.
class SpringRollsBakeWrapper : public DishScene {
  GB_CLASS(SpringRollsBakeWrapper, DishScene)
 public:
  SpringRollsBakeWrapper() : DishScene("SpringRollsBakeWrapper") {}

  gb::Ref<gb::Animator> animBG;
  gb::Ref<gb::Animator> animTutorialRotation;
  gb::Ref<gb::Image> imgDough;
  gb::Ref<gb::Image> imgWrapperRaw;
  gb::Ref<gb::Image> imgWrapperBaked;
  gb::Ref<gb::Transform> StoveEndPoint;
  gb::Ref<gb::Transform> Ladle;
  gb::Ref<gb::Transform> LadleEndPosition;
  gb::Ref<Spatula> spatula;

  void NextPhase(std::string step) override;
  gb::Sequence CNextPhase();

 protected:
  void Prepare() override;
  void OnOpeningWait(int i) override;
  void OnReady() override;

 private:
  gb::Sequence LadleIn();
  // One flight on the arc (0, 2, 0), ending exactly on `end`.
  gb::Sequence Fly(gb::Transform* t, gb::Vector3 start, gb::Vector3 end, float speed);
  // `image` shown and faded from clear to white at `rate` per second.
  gb::Sequence FadeIn(gb::Image* image, float rate);
};

}  // namespace wok
