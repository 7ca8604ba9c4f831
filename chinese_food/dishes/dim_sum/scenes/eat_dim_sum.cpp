// "EatDimSum": the steamer of four pieces under its lid, the sauce bowl below and the mouth above.
#include "chinese_food/dishes/dim_sum/eat_dim_sum.h"
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/dim_sum/scenes/dim_sum_props.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/ui/image.h"

namespace wok {

// Lays out the eating scene and hands EatDimSum its lists and references; EatingScreen comes only
// after they are set.
void BuildEatDimSum() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<EatDimSum>();
  DishScreen s = MakeDishScreen(ctl, kCream);
  ctl->dimSumDoughColors = PickerPages::Colors("DimSumColors");
  ctl->dimSumSauceColors = PickerPages::Colors("DimSumSauceColors");

  Prop("Table", s.kitchen, {0, -300}, {1080, 1300}, {0.72f, 0.52f, 0.32f, 1});
  DipTable table = MakeDipTable(s.kitchen, {0.6f, 0.6f, 0.6f, 1});
  ctl->imgSauce = table.sauce;
  ctl->EatPos = &table.mouth->transform();
  ctl->activeItemHolder = &s.holder->transform();
  gb::SceneObject* steamer = Steamer(s.kitchen, {0, -80});
  for (int i = 0; i < 4; ++i) {
    // EatPiece gets a fresh `sauce` for each piece. Both lists grow together, so one index gives a
    // piece and its own sauce.
    gb::Image* sauce = nullptr;
    // The piece made i-th sits in steamer place 3 - i.
    ctl->dimSumPieces.push_back(EatPiece("DimSumPiece" + std::to_string(i), steamer,
                                         SteamerPlace(3 - i), {130, 130}, kDimSumDough, true, table,
                                         sauce));
    ctl->dimSumSauce.push_back(sauce);
  }
  gb::SceneObject* lid =
      Prop("BambooSteamerTop", s.kitchen, {0, -80}, {580, 420}, {0.72f, 0.55f, 0.28f, 1}, true)
          ->gameObject();
  Prop("Knob", lid, {0, 0}, {120, 80}, {0.55f, 0.4f, 0.2f, 1}, true);
  ctl->bambooSteamerTop = &lid->transform();
  // At x = -900 the lid, 580 wide, ends at -610, wholly past the table's left edge at -540.
  ctl->bsTopEndPos = &Marker("BSTopEndPos", s.kitchen, {-900, 700})->transform();
  EatingScreen(ctl, s);
  // The first hint starts on a piece: place 1 at {115, 75} in the steamer at {0, -80} gives {115,
  // -5}.
  TutorialHand(s, {{{115, -5}, {0, 520}}, {{0, -680}, {0, -680}}});
}

}  // namespace wok
