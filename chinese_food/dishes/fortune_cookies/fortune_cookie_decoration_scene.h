#pragma once

#include <memory>
#include <string>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace gb {
class Collider2D;
class Image;
class Sprite;
}  // namespace gb

namespace wok {

class ScrollMenu;
struct ItemsColors;

// "DecorateFortuneCookie": a group button picks a page of decorations, a pick from the strip
// arms a picture, and each tap on the cookie places it, turned and sized at random, on the cookie
// and on its copy on the capture layer, up to a limit; Next photographs the copy for the eating
// round.
class FortuneCookieDecorationScene : public DishScene {
  GB_CLASS(FortuneCookieDecorationScene, DishScene)
 public:
  FortuneCookieDecorationScene() : DishScene("DecorateFortuneCookie") {}

  gb::Ref<ScrollMenu> scrollMenu;
  gb::Ref<gb::Image> imgFortuneCookie;
  gb::Ref<gb::Image> imgFortuneCookieChocolate;
  std::shared_ptr<ItemsColors> doughColors;
  std::shared_ptr<ItemsColors> chocolateColors;
  int selectedDecotartionMenu = 0;
  bool bEnableCreateDec = false;
  std::shared_ptr<gb::Sprite> sNewDecoration;
  int decorationMaxCount = 20;
  int decCounter = 0;
  gb::Ref<gb::Transform> decorationsHolder;
  gb::Ref<gb::Collider2D> colider2D;
  gb::Ref<gb::Transform> SC_decorationsHolder;
  gb::Ref<gb::Image> SC_imgFortuneCookie;
  gb::Ref<gb::Image> SC_imgFortuneCookieChocolate;

  // The game reaches this scene with these when nothing was chosen before it.
  static constexpr int kDefaultFlavor = 2;
  static constexpr int kDefaultChocolate = 0;
  static constexpr float kDecorationSide = 100;
  static constexpr float kCaptureScale = 1.8f;
  static inline const std::string kLimitTitle = "超过啦！";
  static inline const std::string kLimitMessage = "不要过多装饰你的幸运饼!";

  // "dec" and the count before the placement, two digits at least: dec00, dec09, dec100.
  static std::string DecorationName(int count);

  gb::Sequence Opening() override;
  void Update() override;
  void SelectDecorationsMenuButtonClicked(int itemIndex);
  void ScrollMenuButtonClicked(int itemIndex);
  void ButtonResetClicked();
  void ButtonNextClicked() override;
  gb::Sequence CNextPhase();
  // The photograph's own way to the eating round: 1 s, then the curtain.
  gb::Sequence LoadNextScene();

 private:
  void Place(gb::Vector3 at);
  gb::SceneObject* NewDecoration(gb::Transform* holder, const std::string& name);
};

}  // namespace wok
