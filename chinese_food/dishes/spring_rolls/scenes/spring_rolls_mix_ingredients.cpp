// "SpringRollsMixIngredients": the bowl in the middle, the pitcher, the flour and the salt on the
// shelf above it, and below it the rack with the whisk and the locked hand mixer.
#include "chinese_food/dishes/spring_rolls/spring_rolls_mix_ingredients.h"
#include "chinese_food/dishes/shared/scenes/batter_kit.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace wok {

namespace {
const gb::Color kBatter{0.97f, 0.93f, 0.8f, 1};
}  // namespace

void BuildSpringRollsMixIngredients() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<SpringRollsMixIngredients>();
  DishScreen s = MakeDishScreen(ctl, kCream);

  Prop("Shelf", s.kitchen, {0, 330}, {1000, 40}, {0.55f, 0.35f, 0.2f, 1});
  Prop("Table", s.kitchen, {0, -560}, {1080, 700}, {0.62f, 0.42f, 0.26f, 1});

  // The bowl: the poured ingredients, the batter and the holder of the tool that mixes.
  BatterBowl b = MakeBatterBowl(ctl, s, {0, -150}, kBatter, false);
  gb::SceneObject* bowl = b.bowl;

  // The ingredients, each allowed when its number is the gate's.
  gb::SceneObject* pitcher =
      Prop("Pitcher", s.kitchen, {-330, 500}, {200, 250}, {0.55f, 0.75f, 0.95f, 1})->gameObject();
  Prop("Spout", pitcher, {-120, 80}, {70, 50}, {0.55f, 0.75f, 0.95f, 1});
  DragItem* pour = Draggable(pitcher, "PitcherFillMold2", 1, {bowl}, {-120, 80});
  pour->animator =
      States(pitcher, {{"Idle", nullptr}, {"PitcherFillWater2", Tilt("Pour", 2.6f, 60)}});
  gb::SceneObject* bag =
      Prop("Flour", s.kitchen, {0, 500}, {200, 260}, {0.93f, 0.9f, 0.82f, 1})->gameObject();
  Prop("Label", bag, {0, 0}, {140, 90}, {0.8f, 0.3f, 0.25f, 1});
  DragItem* fl = Draggable(bag, "Flour", 2, {bowl}, {0, 120});
  fl->animator = States(bag, {{"Idle", nullptr}, {"Flour", Tilt("Flour", 3.5f, 140)}});
  gb::SceneObject* salt =
      Prop("Salt", s.kitchen, {330, 480}, {120, 200}, {0.9f, 0.92f, 0.95f, 1})->gameObject();
  Prop("Cap", salt, {0, 110}, {90, 40}, kDark);
  DragItem* sa = Draggable(salt, "Salt", 3, {bowl}, {0, 110});
  sa->animator = States(salt, {{"Idle", nullptr}, {"Flour", Tilt("Shake", 3.5f, 150)}});

  // The rack: shown once the mixing step opens.
  MakeMixerRack(ctl, s, b, {0, -660});

  TutorialHand(s, {{{-330, 500}, {0, -150}},
                   {{0, 500}, {0, -150}},
                   {{330, 480}, {0, -150}},
                   {{-220, -660}, {0, -150}},
                   // hint 3 stirs round the bowl through these
                   {{-150, -120}, {0, 0}},
                   {{0, -30}, {0, 0}},
                   {{150, -120}, {0, 0}}});
}

}  // namespace wok
