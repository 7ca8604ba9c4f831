#pragma once

#include <memory>
#include <string>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace gb {
class CanvasGroup;
class Image;
}  // namespace gb

namespace wok {

class CutScript;
class KneadDoughScript;
class ScrollMenu;
struct ItemsColors;

// "SweetDumplingsDough": a flavour bottle poured onto the dough colours it, ten kneading strokes
// finish it, and the knife cuts it into the four pieces of the next scene.
class SweetDumplingsDoughScene : public DishScene {
  GB_CLASS(SweetDumplingsDoughScene, DishScene)
 public:
  SweetDumplingsDoughScene() : DishScene("SweetDumplingsDough") {}

  std::shared_ptr<ItemsColors> sweetDumplingsDoughColors;
  gb::Ref<ScrollMenu> scrollMenu;
  gb::Ref<gb::Image> imgFlavorDough;
  gb::Ref<KneadDoughScript> knd;
  gb::Ref<gb::CanvasGroup> DoughKnead;
  gb::Ref<gb::CanvasGroup> DoughCut;
  gb::Vector3 DoughKneadEndScale{0.8f, 0.8f, 1};
  gb::Ref<CutScript> cs;

  void NextPhase(std::string step) override;
  gb::Sequence CNextPhase();

 protected:
  void Prepare() override;
  void OnReady() override;

 private:
  // The chosen flavour's colour; null (logged) when the table has none for it.
  const gb::Color* FlavourColour() const;
};

}  // namespace wok
