#pragma once

#include <memory>
#include <vector>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace wok {

class FortuneCookieDrag;

// "MakeFortuneCookies": each of the four baked cookies taken to the work spot, the message paper
// put in and the cookie folded; the fourth fold completes the scene.
class MakeFortuneCookies : public DishScene {
  GB_CLASS(MakeFortuneCookies, DishScene)
 public:
  MakeFortuneCookies() : DishScene("MakeFortuneCookies") {}

  std::shared_ptr<ItemsColors> itemsColors;
  std::vector<gb::Ref<FortuneCookieDrag>> fortuneCookies;
  int fortuneCookiesDone = 0;

  // From a cookie that was folded.
  void FinishMakingFortuneCookie();

 protected:
  void Prepare() override;
  void OnReady() override;
};

}  // namespace wok
