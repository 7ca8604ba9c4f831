// "CookSweetDumplings": the pot on the stove, the plate of coated dumplings that swings in over
// it from the left (its tray behind the pot, the dumplings at its lower edge in the water), the
// boiling bar above and the strainer that comes in from the right. The drop spots are on the
// plate's upper part, out of the strainer's reach from the pot.
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/dishes/sweet_dumplings/cook_sweet_dumplings_scene.h"
#include "chinese_food/dishes/sweet_dumplings/scenes/coated_dumpling.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/progress_bar.h"
#include "chinese_food/frame/spoon.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"

namespace wok {

void BuildCookSweetDumplings() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<CookSweetDumplingsScene>();
  DishScreen s = MakeDishScreen(ctl, kCream);
  ctl->sweetDumplingsDoughColors = PickerPages::Colors("SweetDumplingsCookedColors");

  Prop("Wall", s.kitchen, {0, 300}, {1080, 900}, {0.9f, 0.85f, 0.75f, 1});
  ctl->ButtonStove = Stove(s.kitchen, {0, -730});
  ctl->progressBar = Bar(s.kitchen, {0, 600}, {720, 70});

  // The plate: its tray (child 0) tips towards the pot; the drop spots ride on the plate.
  gb::SceneObject* plate = gb::kit::UIRect("Plate", s.kitchen, {-1000, -60}, {860, 520});
  gb::SceneObject* tray =
      Prop("Dish", plate, {0, 0}, {860, 520}, {0.93f, 0.95f, 0.98f, 1}, true)->gameObject();
  Prop("Rim", tray, {0, 0}, {760, 430}, {0.85f, 0.89f, 0.95f, 1}, true);
  States(tray, {{"Idle", nullptr},
                {"Plate", gb::AnimationClipBuilder("Plate", 3)
                              .RotationZ({{0, 0}, {0.5f, -12}, {2.5f, -12}, {3, 0}})
                              .Build()}});
  Tappable(plate, itemActionType::PlateNoodles, false);
  for (int k = 0; k < 4; ++k) {
    ctl->dumpplingsEndPositions.push_back(
        &Marker("DropSpot" + std::to_string(k + 1), plate, {-240.0f + 160 * k, 120})->transform());
  }
  ctl->Plate = &plate->transform();
  ctl->PlateEndPos = &Marker("PlateEndPos", s.kitchen, {0, -60})->transform();
  for (int i = 0; i < 4; ++i) {
    gb::Image* d =
        CoatedDumpling("SD" + std::to_string(i + 1), tray, {-240.0f + 160 * i, -130}, true);
    ctl->dumpplings.push_back(&d->transform());
  }

  // The pot, drawn over the plate's tray: its content, the strainer while in it, the steam.
  gb::SceneObject* pot = gb::kit::UIRect("Pot", s.kitchen, {0, -400}, {700, 440});
  Prop("PotBody", pot, {0, 0}, {700, 440}, {0.32f, 0.33f, 0.38f, 1});
  Prop("Water", pot, {0, 40}, {620, 320}, {0.55f, 0.75f, 0.92f, 0.85f});
  gb::SceneObject* mix = gb::kit::StretchedRect("MixHolder", pot);
  ctl->MixHolder = &mix->transform();
  gb::kit::StretchedRect("ActiveItemHolderDish", pot);
  ctl->DishCollider = gb::kit::UIRect("DishCollider", pot, {0, 0}, {620, 320});
  for (int k = 0; k < 3; ++k) {
    gb::Image* cloud =
        Prop("Boil" + std::to_string(k + 1), pot, {-180.0f + 180 * k, 300.0f + 40 * (k % 2)},
             {150.0f + 40 * k, 120.0f + 30 * k}, {1, 1, 1, 0.55f}, true);
    cloud->raycastTarget = false;  // the plate under the steam takes the taps
    gb::SceneObject* steam = cloud->gameObject();
    steam->AddComponent<gb::ParticleSystem>()->main.loop = true;
    steam->SetActive(false);
    ctl->waterBoilParticles.push_back(steam);
  }
  gb::SceneObject* potTopLeft = Marker("PotTopLeft", s.kitchen, {-300, -140});
  gb::SceneObject* potBottomRight = Marker("PotBottomRight", s.kitchen, {300, -560});

  // The strainer wakes when it is first shown: it takes its place from there.
  Spoon* strainer = DumplingSpoon("Strainer", s.kitchen, {900, 300}, {210, 210},
                                  {0.7f, 0.7f, 0.74f, 1}, potTopLeft, potBottomRight);
  for (const auto& d : ctl->dumpplings) strainer->TargetPoint.push_back(d);
  strainer->gameObject()->SetActive(false);
  ctl->spoon = strainer;
  ctl->StrainerStartPos = &Marker("StrainerStartPos", s.kitchen, {900, 300})->transform();
  ctl->StrainerEndPos = &Marker("StrainerEndPos", s.kitchen, {400, 170})->transform();

  // Hint 2 lowers the strainer into the pot over the mid point of pair 3.
  TutorialHand(s, {{{300, -730}, {300, -730}},
                   {{0, -60}, {0, -60}},
                   {{400, 170}, {-80, -190}},
                   {{-80, 0}, {-80, 0}}});
}

}  // namespace wok
