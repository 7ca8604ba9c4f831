// "EatSpringRolls": three fried rolls on a plate, the sauce bowl below and the mouth above.
#include "chinese_food/dishes/spring_rolls/eat_spring_rolls.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/ui/image.h"

namespace wok {

void BuildEatSpringRolls() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<EatSpringRolls>();
  DishScreen s = MakeDishScreen(ctl, kCream);

  Prop("Table", s.kitchen, {0, -300}, {1080, 1300}, {0.72f, 0.52f, 0.32f, 1});
  // Sweet chilli: the rolls' sauce layers take the bowl's colour.
  DipTable table = MakeDipTable(s.kitchen, {0.95f, 0.45f, 0.15f, 1});
  ctl->imgSauce = table.sauce;
  ctl->EatPos = &table.mouth->transform();
  ctl->activeItemHolder = &s.holder->transform();
  gb::SceneObject* plate =
      Prop("Plate", s.kitchen, {0, -80}, {620, 460}, {0.97f, 0.97f, 0.95f, 1}, true)->gameObject();
  for (int i = 0; i < 3; ++i) {
    gb::Image* sauce = nullptr;
    ctl->springRolls.push_back(EatPiece("SpringRoll" + std::to_string(i + 1), plate,
                                        {0, 130.0f - 130 * i}, {360, 100}, {0.85f, 0.58f, 0.22f, 1},
                                        false, table, sauce));
    ctl->springRollsSauce.push_back(sauce);
  }
  EatingScreen(ctl, s);
  TutorialHand(s, {{{0, 50}, {0, 520}}, {{0, -680}, {0, -680}}});
}

}  // namespace wok
