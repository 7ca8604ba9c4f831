// "SweetDumplingsDough": the dough on the board, the flavour bottles on the strip above it, the
// kneading bar below, and the knife beside the board for the three cuts into four pieces.
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/dishes/sweet_dumplings/sweet_dumplings_dough_scene.h"
#include "chinese_food/frame/cut_script.h"
#include "chinese_food/frame/knead_dough_script.h"
#include "chinese_food/frame/knife_wok.h"
#include "chinese_food/frame/progress_bar.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace wok {

namespace {
constexpr gb::Color kDough{0.98f, 0.96f, 0.92f, 1};
constexpr gb::Color kBoard{0.80f, 0.62f, 0.40f, 1};
}  // namespace

void BuildSweetDumplingsDough() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<SweetDumplingsDoughScene>();
  DishScreen s = MakeDishScreen(ctl, kCream);
  ctl->sweetDumplingsDoughColors = PickerPages::Colors("SweetDumplingsDoughColors");

  Prop("Counter", s.kitchen, {0, -400}, {1080, 1120}, {0.72f, 0.52f, 0.32f, 1});
  Prop("Board", s.kitchen, {0, -180}, {860, 640}, kBoard);

  // The whole dough: kneaded by vertical strokes on it.
  gb::SceneObject* knead = gb::kit::UIRect("DoughKnead", s.kitchen, {0, -180}, {520, 380});
  ctl->DoughKnead = knead->AddComponent<gb::CanvasGroup>();
  gb::Image* dough = Prop("Dough", knead, {0, 0}, {520, 380}, kDough, true);
  gb::Image* dough2 = Prop("Dough2", knead, {0, 0}, {540, 360}, kDough, true);
  dough2->gameObject()->SetActive(false);
  gb::Image* flavour = Prop("FlavorDough", knead, {0, 0}, {480, 340}, gb::Color::white(), true);
  flavour->raycastTarget = false;
  ctl->imgFlavorDough = flavour;
  auto* knd = knead->AddComponent<KneadDoughScript>();
  knd->imgDough = dough;
  knd->imgDough2 = dough2;
  knd->imgFlavorDough = flavour;
  knd->color = kDough;
  knd->progressBar = Bar(s.kitchen, {0, -620}, {700, 70});
  ctl->knd = knd;
  ctl->DoughKneadEndScale = {0.8f, 0.8f, 1};

  // The cut dough: four pieces side by side where the whole dough lay.
  gb::SceneObject* cut = gb::kit::UIRect("DoughCut", s.kitchen, {0, -180}, {560, 300});
  ctl->DoughCut = cut->AddComponent<gb::CanvasGroup>();
  for (int i = 0; i < 4; ++i)
    Prop("P" + std::to_string(i + 1), cut, {-210.0f + 140 * i, 0}, {130, 260}, kDough, true);

  // The knife's guide over the dough: three cuts between the pieces, each from above the dough
  // down to below it, and the line the cut is made on.
  gb::SceneObject* guide = gb::kit::UIRect("CutGuide", s.kitchen, {0, -180}, {560, 300});
  Marker("Lines", guide, {0, 0});
  for (int i = 1; i <= 3; ++i) {
    const float x = -140.0f + 140 * (i - 1);
    Marker("KnifeStartPos" + std::to_string(i), guide, {x, 260});
    Marker("KnifeEndPos" + std::to_string(i), guide, {x, -40});
    Marker("CutLine" + std::to_string(i), guide, {x, 110});
  }
  States(guide, {{"Default", nullptr}, {"cut1", nullptr}, {"cut2", nullptr}, {"cut3", nullptr}});
  auto* cs = cam->AddComponent<CutScript>();
  cs->Fruits = {&guide->transform()};
  cs->fruitCutPosition = &Marker("CutPlace", s.kitchen, {0, -180})->transform();
  cs->fruitHidePosition = &Marker("HidePlace", s.kitchen, {1200, -180})->transform();
  gb::SceneObject* holder = Marker("KnifeHolder", s.kitchen, {400, 250});
  gb::SceneObject* knife =
      Prop("Knife", holder, {0, 0}, {40, 240}, {0.82f, 0.84f, 0.88f, 1})->gameObject();
  Prop("Handle", knife, {0, 180}, {70, 150}, {0.35f, 0.2f, 0.1f, 1})
      ->gameObject()
      ->AddComponent<Knife_wok>();
  cs->knife = &knife->transform();
  ctl->cs = cs;

  Strip strip = MakeStrip(s.kitchen, {0, 680}, "Item", 5, "Image",
                          {PickerPages::Page("SweetDumplingFlavors")}, "flavorBottle", {knead});
  ctl->scrollMenu = strip.menu;

  TutorialHand(s, {{{0, 680}, {0, -180}}, {{0, -80}, {0, -300}}, {{260, 80}, {260, -220}}});
}

}  // namespace wok
