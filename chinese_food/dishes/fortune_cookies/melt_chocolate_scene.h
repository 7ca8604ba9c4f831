#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace gb {
class Image;
class ParticleSystem;
}  // namespace gb

namespace wok {

class DragItem;
class ItemAction;
class ProgressBar;
class ScrollMenu;
class ScrollMenuGroup;
struct ItemsColors;

// "MeltChocolate": a chocolate colour from the picker, the bowl tips its pieces into the dish on
// the stove, 10 s of melting, then the four folded cookies are dipped one by one.
class MeltChocolateScene : public DishScene {
  GB_CLASS(MeltChocolateScene, DishScene)
 public:
  MeltChocolateScene() : DishScene("MeltChocolate") {}

  std::shared_ptr<ScrollMenuGroup> smgChocolate;
  std::shared_ptr<ItemsColors> itemsColors;  // the cookie's colour per flavour
  gb::Ref<ScrollMenu> scrollMenu;
  gb::Ref<gb::Transform> scrollMenuContent;
  gb::Ref<ItemAction> ButtonStove;
  gb::Ref<ProgressBar> progressBar;
  int mixingPhase = -1;
  float mixingTime = 0;
  gb::Ref<gb::Transform> bowl;
  gb::Ref<gb::Transform> BowlStartPos;
  gb::Ref<gb::Transform> BowlEndPos;
  gb::Ref<gb::SceneObject> BowlCollider;
  gb::Ref<gb::ParticleSystem> chocolateBoilParticles;
  gb::Ref<gb::Image> imgMeltedChocolate;
  gb::Ref<gb::Transform> MeltedChocolateEndPos;
  gb::Ref<gb::Transform> Dish;
  int chocolateFillColor = 0;
  gb::Ref<gb::Transform> Tray;
  gb::Ref<gb::Transform> TrayStartPos;
  gb::Ref<gb::Transform> TrayEndPos;
  std::vector<gb::Ref<DragItem>> FortuneCookies;
  int cookiesDone = 0;

  // The melt's share of the bar per second of physics time.
  static constexpr float kMeltRate = 0.1f;
  static constexpr int kCookies = 4;

  void ScrollMenuButtonClicked(int itemIndex);
  void NextPhase(std::string step) override;
  gb::Sequence CNextPhase();

 protected:
  void Prepare() override;
  void OnOpeningWait(int i) override;
  void OnReady() override;

 private:
  gb::Sequence Melt();
  // The bowl's and the tray's way in and out.
  gb::Sequence Fly(gb::Ref<gb::Transform> what, gb::Ref<gb::Transform> from,
                   gb::Ref<gb::Transform> to);
  std::vector<gb::Transform*> Pieces() const;
  gb::Transform* PiecesHolder() const;
};

}  // namespace wok
