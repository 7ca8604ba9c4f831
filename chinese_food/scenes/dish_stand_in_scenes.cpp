// The first scene of each dish chain, standing in until the dish is built: the dish's name,
// a tutorial hand on its first hint, Home and Next.
#include "chinese_food/dishes/shared/dish_stand_in_scene.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/ui/text.h"

namespace wok {

namespace {

void BuildDish(const char* title) {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<DishStandInScene>();
  DishScreen s = MakeDishScreen(ctl, {0.93f, 0.87f, 0.76f, 1});
  gb::kit::Label("Title", s.kitchen, {0, 600}, {1000, 160}, title, 72)->color = kRed;
  RoundedPicture("Table", s.kitchen, {0, -150}, {1000, 700}, {0.55f, 0.35f, 0.20f, 1});
  Prop("Bowl", s.kitchen, {0, -100}, {420, 420}, gb::Color::white(), true);
  gb::kit::Label("Soon", s.kitchen, {0, 400}, {1000, 100}, "The kitchen is being set up", 44)
      ->color = kDark;
  TutorialHand(s, {{{-250, -100}, {0, -100}}});
}

}  // namespace

void BuildFortuneCookiesStandIn() {
  BuildDish("Fortune Cookies");
}

}  // namespace wok
