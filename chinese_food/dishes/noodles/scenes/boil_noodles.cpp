// "BoilNoodles": the pot on the stove, the pitcher on the right, the plate of noodles and the
// strainer that come in from the sides, the boiling bar above.
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/noodles/boil_noodles_scene.h"
#include "chinese_food/dishes/noodles/scenes/noodle_props.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/progress_bar.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"

namespace wok {

// Builds the screen and fills the references BoilNoodlesScene works with. Several numbers are
// repeated between props, markers and the tutorial hand, so moving one prop means changing its
// partners too.
void BuildBoilNoodles() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<BoilNoodlesScene>();
  DishScreen s = MakeDishScreen(ctl, kCream);
  ctl->noodleColors = PickerPages::Colors("NoodleColors");

  Prop("Wall", s.kitchen, {0, 300}, {1080, 900}, {0.9f, 0.85f, 0.75f, 1});
  ctl->ButtonStove = Stove(s.kitchen, {0, -600});
  ctl->progressBar = Bar(s.kitchen, {0, 560}, {720, 70});

  // The pot: its inside masks the water sliding in from below.
  gb::SceneObject* pot = gb::kit::UIRect("Pot", s.kitchen, {0, -160}, {560, 440});
  Prop("PotBody", pot, {0, -200}, {560, 330}, {0.32f, 0.33f, 0.38f, 1});
  gb::SceneObject* inside =
      Prop("PotInside", pot, {0, -190}, {480, 260}, {0.18f, 0.18f, 0.2f, 1})->gameObject();
  inside->AddComponent<gb::RectMask2D>();
  gb::SceneObject* mix = gb::kit::UIRect("MixHolder", inside, {0, 0}, {480, 260});
  ctl->MixHolder = &mix->transform();
  // The water is as tall as the mask, 260, and sits 260 below it, so its top edge meets the mask's
  // bottom edge and none of it shows until it slides up.
  Prop("Water", mix, {0, -260}, {480, 260}, {0.45f, 0.7f, 0.95f, 1})
      ->gameObject()
      ->SetActive(false);
  // Three boiling stages, kept in order in waterBoilParticles: Boil1 at x = -120 and 90 wide,
  // Boil2 at 0 and 120 wide, Boil3 at 120 and 150 wide. They hang on the pot, outside the mask, so
  // they are not clipped.
  for (int k = 0; k < 3; ++k) {
    gb::SceneObject* stage =
        Prop("Boil" + std::to_string(k + 1), pot, {-120.0f + 120 * k, -150 - 30.0f * k},
             {90.0f + 30 * k, 90.0f + 30 * k}, {0.9f, 0.95f, 1, 0.7f}, true)
            ->gameObject();
    gb::ParticleSystem* ps = stage->AddComponent<gb::ParticleSystem>();
    ps->main.loop = true;
    stage->SetActive(false);
    ctl->waterBoilParticles.push_back(stage);
  }
  ctl->NoodlesEndPos = &Marker("NoodlesEndPos", pot, {0, -190})->transform();
  gb::SceneObject* potTarget = Marker("PotTarget", pot, {0, -130});

  gb::SceneObject* shelf = gb::kit::UIRect("PitcherShelf", s.kitchen, {330, 260}, {10, 10});
  gb::SceneObject* pitcher =
      Prop("Pitcher", shelf, {0, 0}, {200, 250}, {0.55f, 0.75f, 0.95f, 1})->gameObject();
  Prop("Spout", pitcher, {-120, 80}, {70, 50}, {0.55f, 0.75f, 0.95f, 1});
  // The point {-120, 80} is the spout's place on the pitcher, so the two must change together.
  DragItem* pour = Draggable(pitcher, "PitcherFillWater", 0, {pot}, {-120, 80});
  // Tips to 55 degrees in 0.6 s, holds until 4.5 s and is upright again at 5 s.
  pour->animator =
      States(pitcher, {{"Idle", nullptr},
                       {"PitcherFillWater", gb::AnimationClipBuilder("Pour", 5)
                                                .RotationZ({{0, 0}, {0.6f, 55}, {4.5f, 55}, {5, 0}})
                                                .Build()}});

  gb::Image* noodles = nullptr;
  // Starts beyond the wall's left edge, which is at x = -540; PlateEndPos is its place in view.
  gb::SceneObject* plate = NoodlePlate(s.kitchen, {-1000, 160}, 360, {280, 200}, noodles);
  ctl->Plate = &plate->transform();
  ctl->noodlesPlate = &noodles->transform();
  ctl->PlateEndPos = &Marker("PlateEndPos", s.kitchen, {-280, 160})->transform();

  // The strainer: its basket is the first child of its first child.
  gb::SceneObject* strainer = gb::kit::UIRect("Strainer", s.kitchen, {900, 0}, {420, 220});
  gb::SceneObject* body =
      Prop("Handle", strainer, {60, 0}, {300, 50}, {0.6f, 0.6f, 0.62f, 1})->gameObject();
  // The basket sits at 60 - 210 = -150 from the strainer's centre, which is the drag point given
  // below.
  Prop("Basket", body, {-210, 0}, {220, 220}, {0.75f, 0.75f, 0.78f, 0.9f}, true);
  DragItem* strain = Draggable(strainer, "Strainer", 0, {potTarget}, {-150, 0});
  strain->bTestOnlyOnEndDrag = false;
  ctl->Strainer = &strainer->transform();
  // The marker that the drag aims at is also the first position, so both stay in step; the second
  // has the same coordinates as PlateEndPos.
  ctl->StrainerTagretPos1 = &potTarget->transform();
  ctl->StrainerTagretPos2 = &Marker("StrainerTagretPos2", s.kitchen, {-280, 160})->transform();
  ctl->StrainerStartPos = &Marker("StrainerStartPos", s.kitchen, {900, 100})->transform();
  ctl->StrainerEndPos = &Marker("StrainerEndPos", s.kitchen, {380, -200})->transform();

  // Pairs of start and end for the hand: the first goes from the pitcher to the pot, the fourth
  // from StrainerEndPos to the plate.
  TutorialHand(s, {{{330, 260}, {0, -160}},
                   {{200, -480}, {300, -600}},
                   {{-280, 160}, {-280, 160}},
                   {{380, -200}, {-280, 160}},
                   {{0, -130}, {0, -130}},
                   {{-280, 160}, {-280, 160}}});
}

}  // namespace wok
