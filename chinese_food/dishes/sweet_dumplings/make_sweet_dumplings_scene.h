#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace gb {
class Animator;
class Image;
}  // namespace gb

namespace wok {

class RollingPin;
class ScrollMenu;
struct ItemsColors;

// "MakeSweetDumplings": four times over, a dough piece is dragged onto the board, rolled flat
// with the rolling pin, given a filling from the strip and pinched shut with four taps.
class MakeSweetDumplingsScene : public DishScene {
  GB_CLASS(MakeSweetDumplingsScene, DishScene)
 public:
  MakeSweetDumplingsScene() : DishScene("MakeSweetDumplings") {}

  std::shared_ptr<ItemsColors> sweetDumplingsDoughColors;
  gb::Ref<ScrollMenu> scrollMenu;
  std::vector<gb::Ref<gb::Transform>> Dough;
  gb::Ref<RollingPin> rollingPin;
  gb::Ref<gb::Image> imgRollingPin;
  gb::Vector3 rollingPinStartPos;
  float normalisedTime = 0;
  gb::Ref<gb::Animator> animKneadDough;

  void NextPhase(std::string step) override;
  gb::Sequence CNextPhase();
  gb::Sequence CEndStretching();
  // Every drag step of the rolling pin: the piece on the board stretches a little.
  void OnStretchDough();

 protected:
  void Prepare() override;
  void OnLeave() override;

 private:
  void PinParentActive(bool active);
  void PinAlpha(float a);
};

}  // namespace wok
