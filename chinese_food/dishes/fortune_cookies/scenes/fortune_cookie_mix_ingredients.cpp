// "FortuneCookieMixIngredients": the bowl in the middle, the pitcher, the flour, the sugar and the
// butter on the shelf above it; the flavour jars' strip comes where the shelf was once the butter
// is in; below the bowl the rack with the whisk and the locked hand mixer.
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_mix_ingredients.h"
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/shared/scenes/batter_kit.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace wok {

namespace {

const gb::Color kBatter{0.98f, 0.9f, 0.7f, 1};

// An ingredient on the shelf, dragged into the bowl when the gate is its number.
DragItem* Ingredient(const char* name, const char* type, int itemNo, gb::SceneObject* parent,
                     gb::Vector2 pos, gb::Vector2 size, gb::Color color, gb::SceneObject* bowl,
                     const char* state, std::shared_ptr<gb::AnimationClip> clip) {
  gb::SceneObject* o = kit::Prop(name, parent, pos, size, color)->gameObject();
  DragItem* d = kit::Draggable(o, type, itemNo, {bowl}, {0, size.y / 2 - 20});
  d->animator = kit::States(o, {{"Idle", nullptr}, {state, std::move(clip)}});
  return d;
}

}  // namespace

void BuildFortuneCookieMixIngredients() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<FortuneCookieMixIngredients>();
  DishScreen s = MakeDishScreen(ctl, kCream);

  Prop("Shelf", s.kitchen, {0, 330}, {1000, 40}, {0.55f, 0.35f, 0.2f, 1});
  Prop("Table", s.kitchen, {0, -560}, {1080, 700}, {0.62f, 0.42f, 0.26f, 1});
  BatterBowl b = MakeBatterBowl(ctl, s, {0, -150}, kBatter, true);

  DragItem* pitcher =
      Ingredient("Pitcher", "PitcherFillMold2", 1, s.kitchen, {-390, 500}, {180, 240},
                 {0.55f, 0.75f, 0.95f, 1}, b.bowl, "PitcherFillWater2", Tilt("Pour", 2.6f, 60));
  Prop("Spout", pitcher->gameObject(), {-110, 80}, {60, 50}, {0.55f, 0.75f, 0.95f, 1});
  DragItem* flour = Ingredient("Flour", "Flour", 2, s.kitchen, {-130, 500}, {180, 250},
                               {0.93f, 0.9f, 0.82f, 1}, b.bowl, "Flour", Tilt("Flour", 3.5f, 140));
  Prop("Label", flour->gameObject(), {0, 0}, {130, 80}, {0.8f, 0.3f, 0.25f, 1});
  DragItem* sugar = Ingredient("Sugar", "Sugar", 3, s.kitchen, {130, 500}, {170, 230},
                               {0.98f, 0.97f, 0.95f, 1}, b.bowl, "Flour", Tilt("Sugar", 3.5f, 140));
  Prop("Label", sugar->gameObject(), {0, 0}, {120, 70}, {0.3f, 0.5f, 0.8f, 1});
  // The butter slides off its board in three slices.
  Ingredient("Butter", "Butter", 4, s.kitchen, {390, 480}, {200, 120}, {0.99f, 0.88f, 0.45f, 1},
             b.bowl, "Butter",
             gb::AnimationClipBuilder("Butter", 7.5f)
                 .Scale({{0, {1, 1, 1}}, {2, {0.7f, 1, 1}}, {4, {0.4f, 1, 1}}, {7.5f, {0, 1, 1}}})
                 .Build());

  Strip strip = MakeStrip(s.kitchen, {0, 640}, "Item", 5, "Image",
                          {PickerPages::Page("FortuneCookieFlavors")}, "selectFlavorJar", {b.bowl});
  ctl->scrollMenu = strip.menu;

  MakeMixerRack(ctl, s, b, {0, -660});

  TutorialHand(s, {{{-390, 500}, {0, -150}},
                   {{-130, 500}, {0, -150}},
                   {{130, 500}, {0, -150}},
                   {{390, 480}, {0, -150}},
                   {{-400, 640}, {0, -150}},
                   {{-220, -660}, {0, -150}},
                   // hint 5 stirs round the bowl through these
                   {{-150, -120}, {0, 0}},
                   {{0, -30}, {0, 0}},
                   {{150, -120}, {0, 0}}});
}

}  // namespace wok
