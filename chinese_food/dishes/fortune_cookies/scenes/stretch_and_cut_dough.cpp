// "StretchAndCutDough": the batter flat on the table with the rolling pin below it; the cutter
// on the right; the tray that slides up from the bottom once four circles are cut.
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_stretch_and_cut_dough.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/raw_dough_cut.h"
#include "chinese_food/frame/rolling_pin.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace wok {

namespace {

constexpr gb::Vector2 kDough{0, 250};
// The circles' spots on the rolled dough, and the tray's slots.
const gb::Vector2 kSpots[4] = {{-170, 130}, {170, 130}, {-170, -110}, {170, -110}};
const float kSlotX[4] = {-360, -120, 120, 360};

std::shared_ptr<gb::AnimationClip> Slide(const char* name, gb::Vector3 from, gb::Vector3 to) {
  return gb::AnimationClipBuilder(name, 0.5f).Position({{0, from}, {0.5f, to}}, "TrayBody").Build();
}

}  // namespace

void BuildStretchAndCutDough() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<FortuneCookieStretchAndCutDough>();
  DishScreen s = MakeDishScreen(ctl, kCream);
  ctl->itemsColors = PickerPages::Colors("FortuneCookieColors");

  Prop("Table", s.kitchen, {0, -150}, {1080, 1500}, {0.74f, 0.78f, 0.82f, 1});
  Prop("Board", s.kitchen, kDough, {900, 760}, {0.85f, 0.7f, 0.5f, 1});
  gb::kit::UIRect("TopMovementLimit", s.frame.canvas, {0, 700}, {10, 10});
  gb::kit::UIRect("BotMovementLimit", s.frame.canvas, {0, -860}, {10, 10});

  // The dough grows from a lump to the rolled sheet as "stretchDough" is scrubbed.
  gb::SceneObject* dough = gb::kit::UIRect("Dough", s.kitchen, kDough, {800, 640});
  Prop("DoughSheet", dough, {0, 0}, {800, 640}, gb::Color::white(), true)->raycastTarget = false;
  ctl->animDough =
      States(dough, {{"stretchDough", gb::AnimationClipBuilder("stretchDough", 1)
                                          .Scale({{0, {0.4f, 0.4f, 1}}, {1, {1, 1, 1}}})
                                          .Build()}});
  dough->transform().localScale = {0.4f, 0.4f, 1};
  std::vector<gb::SceneObject*> spots;
  for (int i = 0; i < 4; ++i)
    spots.push_back(Marker("DoughSpot" + std::to_string(i + 1), s.kitchen,
                           {kDough.x + kSpots[i].x, kDough.y + kSpots[i].y}));

  // The rolling pin rolls inside the box over the dough.
  gb::SceneObject* pin =
      Prop("RollingPin", s.kitchen, {0, -170}, {620, 100}, {0.8f, 0.6f, 0.38f, 1})->gameObject();
  Prop("HandleLeft", pin, {-360, 0}, {110, 60}, {0.6f, 0.4f, 0.22f, 1});
  Prop("HandleRight", pin, {360, 0}, {110, 60}, {0.6f, 0.4f, 0.22f, 1});
  auto* rp = pin->AddComponent<RollingPin>();
  rp->LimitTopLeft = &Marker("PinTopLeft", s.kitchen, {-120, 520})->transform();
  rp->LimitBotomRight = &Marker("PinBottomRight", s.kitchen, {120, -170})->transform();
  rp->EndScaleFactor = 1.1f;
  ctl->rollingPin = rp;

  // The cutter stamps a circle where it comes down, then flies home.
  gb::SceneObject* cutter =
      Prop("DoughCutter", s.kitchen, {400, -420}, {190, 190}, {0.75f, 0.75f, 0.8f, 1}, true)
          ->gameObject();
  Prop("Handle", cutter, {0, 0}, {90, 90}, {0.5f, 0.5f, 0.55f, 1}, true);
  DragItem* cut = Draggable(cutter, "DoughCutter", 1, spots);
  cut->animator = States(
      cutter, {{"Idle", nullptr},
               {"Cut", gb::AnimationClipBuilder("Cut", 0.8f)
                           .Scale({{0, {1, 1, 1}}, {0.4f, {0.85f, 0.85f, 1}}, {0.8f, {1, 1, 1}}})
                           .Event(0.6f, "CutDough")
                           .Build()}});

  // One cut circle: the template, laid under a spot by each cut; its rim stays on the dough when
  // the circle is taken.
  gb::SceneObject* prefab =
      Prop("DoughCutPiece", s.kitchen, {0, 0}, {196, 196}, {0.3f, 0.2f, 0.1f, 0.35f}, true)
          ->gameObject();
  prefab->GetComponent<gb::Image>()->raycastTarget = false;
  gb::SceneObject* piece =
      Prop("DoughCut", prefab, {0, 0}, {180, 180}, gb::Color::white(), true)->gameObject();
  piece->AddComponent<RawDoughCut>();
  prefab->SetActive(false);
  ctl->DoughCutPrefab = prefab;

  // The tray, below the dough.
  gb::SceneObject* tray = gb::kit::UIRect("Tray", s.kitchen, {0, -600}, {1000, 300});
  gb::SceneObject* body = gb::kit::UIRect("TrayBody", tray, {0, 0}, {1000, 300});
  Prop("TrayPlate", body, {0, 0}, {1000, 280}, {0.55f, 0.56f, 0.6f, 1});
  for (int i = 0; i < 4; ++i) {
    // A slot takes a circle only while it holds nothing: its mark lies beside it.
    Prop("Mark" + std::to_string(i + 1), body, {kSlotX[i], 0}, {200, 200}, {0.5f, 0.5f, 0.55f, 1},
         true)
        ->raycastTarget = false;
    gb::SceneObject* slot = Marker("TraySlot" + std::to_string(i + 1), body, {kSlotX[i], 0});
    ctl->DoughEndPos.push_back(&slot->transform());
  }
  ctl->animTray = States(tray, {{"Idle", nullptr},
                                {"ShowTray", Slide("ShowTray", {0, -700, 0}, {0, 0, 0})},
                                {"HideTray", Slide("HideTray", {0, 0, 0}, {0, -1100, 0})}});

  TutorialHand(s, {{{0, -170}, {0, 420}},
                   {{400, -420}, {kDough.x + kSpots[0].x, kDough.y + kSpots[0].y}},
                   {{kDough.x + kSpots[0].x, kDough.y + kSpots[0].y}, {kSlotX[0], -600}}});
}

}  // namespace wok
