// "MakeSweetDumplings": the four dough pieces on the tray below, the board in the middle with the
// rolling pin at its lower edge, and the fillings on the strip above.
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/dishes/sweet_dumplings/make_sweet_dumplings_scene.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/rolling_pin.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace wok {

namespace {

constexpr gb::Color kBoard{0.80f, 0.62f, 0.40f, 1};
// The rolled sheet's scale; a finished dumpling keeps 0.6 of it.
constexpr float kSheet = 2.4f;

// A dough piece: the ball, four pleats (a shade darker once tinted) shown by the pinches, and the
// filling's place (child 5, where the filling picker puts its copy; the rolled sheet scales it up).
gb::SceneObject* Piece(int n, gb::SceneObject* tray, gb::Vector2 pos, gb::SceneObject* board) {
  using namespace kit;
  const std::string name = "Dough" + std::to_string(n);
  gb::SceneObject* piece = gb::kit::UIRect(name, tray, pos, {130, 130});
  Prop("Ball", piece, {0, 0}, {130, 130}, gb::Color::white(), true);
  const gb::Vector2 pleats[] = {{0, 46}, {46, 0}, {0, -46}, {-46, 0}};
  for (int k = 0; k < 4; ++k) {
    gb::Image* pleat = Prop("Fold" + std::to_string(k + 1), piece, pleats[k], {42, 42},
                            {0.82f, 0.82f, 0.82f, 1}, true);
    pleat->gameObject()->SetActive(false);
  }
  Marker("Filling", piece, {0, 0})->transform().localScale = gb::Vector3(0.4f, 0.4f, 1);

  const gb::Vector3 sheet(kSheet, kSheet, 1);
  auto stretch =
      gb::AnimationClipBuilder("stretchDough", 1).Scale({{0, {1, 1, 1}}, {1, sheet}}).Build();
  std::vector<std::pair<std::string, std::shared_ptr<gb::AnimationClip>>> states = {
      {"Idle", nullptr}, {"stretchDough", stretch}};
  // Pinch k closes the sheet a little more: pleats 1..k; the last covers the filling.
  for (int k = 1; k <= 4; ++k) {
    gb::AnimationClipBuilder pinch("P" + std::to_string(k), 0.5f);
    pinch.Scale({{0, sheet}, {0.5f, sheet}});
    for (int f = 1; f <= k; ++f) pinch.Active({{0, true}}, "Fold" + std::to_string(f));
    if (k == 4) {
      pinch.Active({{0, false}}, "Filling");
      pinch.Scale({{0, {1, 1, 1}}, {0.5f, {0.9f, 0.9f, 1}}}, "Ball");
    }
    states.push_back({"P" + std::to_string(k), pinch.Build()});
  }
  gb::Animator* anim = States(piece, states);
  anim->SetEnabled(false);

  Draggable(piece, "D" + std::to_string(n), 1, {board})->animator = anim;
  Tappable(piece, itemActionType::fill, false)->bEnabled = true;
  return piece;
}

}  // namespace

void BuildMakeSweetDumplings() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<MakeSweetDumplingsScene>();
  DishScreen s = MakeDishScreen(ctl, kCream);
  ctl->sweetDumplingsDoughColors = PickerPages::Colors("SweetDumplingsDoughColors");

  Prop("Counter", s.kitchen, {0, -400}, {1080, 1120}, {0.72f, 0.52f, 0.32f, 1});
  gb::SceneObject* board = Prop("Board", s.kitchen, {0, -40}, {860, 720}, kBoard)->gameObject();
  // Where a piece lies while it is made: the filling's target is its first child, the piece
  // comes second.
  gb::SceneObject* place = Marker("DoughPos", board, {0, 20});
  gb::SceneObject* fillPos = Marker("FillPos", place, {0, 0});

  gb::SceneObject* tray =
      Prop("Tray", s.kitchen, {0, -700}, {1000, 280}, {0.92f, 0.92f, 0.95f, 1}, true)->gameObject();
  for (int n = 1; n <= 4; ++n)
    ctl->Dough.push_back(&Piece(n, tray, {-330.0f + 220 * (n - 1), 10}, place)->transform());

  // The rolling pin, rolled up and down over the board; its holder stays hidden (and the pin
  // asleep) until the first piece is on the board.
  gb::SceneObject* pinHolder = gb::kit::UIRect("RollingPinHolder", board, {0, 0}, {860, 720});
  gb::Image* pinImg = Prop("RollingPin", pinHolder, {0, -270}, {560, 90}, {0.86f, 0.70f, 0.48f, 1});
  Prop("HandleL", pinImg->gameObject(), {-320, 0}, {90, 50}, {0.55f, 0.35f, 0.2f, 1});
  Prop("HandleR", pinImg->gameObject(), {320, 0}, {90, 50}, {0.55f, 0.35f, 0.2f, 1});
  auto* pin = pinImg->gameObject()->AddComponent<RollingPin>();
  pin->LimitTopLeft = &Marker("PinTopLeft", pinHolder, {-160, 270})->transform();
  pin->LimitBotomRight = &Marker("PinBottomRight", pinHolder, {160, -270})->transform();
  pin->EndScaleFactor = 1.15f;
  pinHolder->SetActive(false);
  ctl->rollingPin = pin;
  ctl->imgRollingPin = pinImg;

  Strip strip = MakeStrip(s.kitchen, {0, 680}, "Item", 4, "Image",
                          {PickerPages::Page("SweetDumplingFillings")}, "fillPlate", {fillPos});
  ctl->scrollMenu = strip.menu;

  TutorialHand(s, {{{-330, -690}, {0, -20}},
                   {{0, -290}, {0, 230}},
                   {{-330, 680}, {0, -20}},
                   {{0, -20}, {0, -20}}});
}

}  // namespace wok
