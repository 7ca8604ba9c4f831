// "EatSweetDumplings": the plate of four cooked dumplings at the bottom, the spoon beside it and
// the mouth above; the eating round's timer, end menu and pop-ups over them.
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/dishes/sweet_dumplings/eat_sweet_dumplings_scene.h"
#include "chinese_food/dishes/sweet_dumplings/scenes/coated_dumpling.h"
#include "chinese_food/frame/spoon.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/ui/image.h"

namespace wok {

// Builds from back to front, since later siblings are drawn over earlier ones: table, mouth,
// plate, spoon, then the round's own screen.
void BuildEatSweetDumplings() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<EatSweetDumplingsScene>();
  DishScreen s = MakeDishScreen(ctl, kCream);
  ctl->sweetDumplingsDoughColors = PickerPages::Colors("SweetDumplingsCookedColors");

  Prop("Table", s.kitchen, {0, -420}, {1080, 1100}, {0.72f, 0.52f, 0.32f, 1});
  gb::SceneObject* mouth =
      Prop("Mouth", s.kitchen, {0, 230}, {300, 170}, {0.85f, 0.3f, 0.35f, 1}, true)->gameObject();
  Prop("Inside", mouth, {0, -10}, {200, 90}, {0.45f, 0.1f, 0.15f, 1}, true);
  ctl->EatPos = &Marker("EatPos", mouth, {0, 0})->transform();

  gb::SceneObject* plate =
      Prop("Plate", s.kitchen, {0, -420}, {860, 480}, {0.96f, 0.96f, 0.93f, 1}, true)->gameObject();
  Prop("Rim", plate, {0, 0}, {740, 380}, {0.9f, 0.92f, 0.95f, 1}, true);
  // The zigzag keeps neighbours at least 175 apart, just over the dumpling size of 170, so they do
  // not overlap.
  const gb::Vector2 places[] = {{-250, 10}, {-85, -50}, {85, 10}, {250, -50}};
  for (int i = 0; i < 4; ++i) {
    gb::Image* d = CoatedDumpling("SD" + std::to_string(i + 1), plate, places[i], false);
    // The list order is SD1 to SD4, and the spoon's targets below follow it.
    ctl->dumplings.push_back(&d->transform());
  }
  // Added after the dumplings, so what it holds is drawn over those still on the plate.
  gb::kit::StretchedRect("ActiveItemHolderDish", plate);
  // These corners lie in kitchen coordinates, 50 to 60 units inside the plate's edges.
  gb::SceneObject* plateTopLeft = Marker("PlateTopLeft", s.kitchen, {-380, -230});
  gb::SceneObject* plateBottomRight = Marker("PlateBottomRight", s.kitchen, {380, -600});

  Spoon* spoon = DumplingSpoon("Spoon", s.kitchen, {380, 20}, {190, 190}, {0.78f, 0.78f, 0.8f, 1},
                               plateTopLeft, plateBottomRight);
  for (const auto& d : ctl->dumplings) spoon->TargetPoint.push_back(d);
  ctl->spoon = spoon;

  EatingScreen(ctl, s);
  // The first hint moves from the spoon's resting place to the mouth; the second stays on SD2,
  // whose y is the plate's -420 plus its own -50.
  TutorialHand(s, {{{380, 20}, {0, 230}}, {{-85, -470}, {-85, -470}}});
}

}  // namespace wok
