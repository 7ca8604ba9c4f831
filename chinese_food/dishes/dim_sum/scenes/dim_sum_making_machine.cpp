// "DimSumMakingMachine": the flavour strip at the top (bottles are pulled down onto the dough),
// the machine with its dough and the four pieces it puts out on the plate below; later the dish
// of filling, the scoop, the working place and the steamer.
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/dim_sum/make_dim_sum_scene.h"
#include "chinese_food/dishes/dim_sum/scenes/dim_sum_props.h"
#include "chinese_food/dishes/dim_sum/scoop.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/ui/image.h"

namespace wok {

namespace {

// The dough holder stands at 160 + 60 = 220 in the kitchen and the plate at -330, hence 550 down.
// Moving the machine or the plate changes this value.
constexpr float kPieceY = -550;  // the plate, from the dough holder

// Gives -270, -90, 90 and 270, centred on the plate. The outer pieces, 130 wide, reach 335 from
// the middle, within the plate's half width of 390.
float PieceX(int n) {
  return -270.0f + 180 * n;
}

// The clip of one machine run: piece n appears at the outlet, waits there until 0.4 and slides to
// its spot on the plate by 2.2, while the machine body wobbles until 1.2.
std::shared_ptr<gb::AnimationClip> Run(int n) {
  // The track finds the piece by this path below the machine, so it must agree with the names
  // given to the holder and in Piece.
  std::string piece = "DoughParent/DimSumPiece" + std::to_string(n);
  // Clips are numbered from 1 because the scene plays "p" plus its phase: phase 1 plays "p1",
  // which brings out piece 0.
  return gb::AnimationClipBuilder("p" + std::to_string(n + 1), 2.5f)
      .Active({{0, true}}, piece)
      .Position({{0, {0, -230, 0}}, {0.4f, {0, -230, 0}}, {2.2f, {PieceX(n), kPieceY, 0}}}, piece)
      .Scale({{0, {1, 1, 1}},
              {0.3f, {1.04f, 0.97f, 1}},
              {0.6f, {1, 1, 1}},
              {0.9f, {1.04f, 0.97f, 1}},
              {1.2f, {1, 1, 1}}},
             "MachineBody")
      .Build();
}

// A piece: its own picture, the filling (child 0) and the three folds (children 1 to 3), which
// take its flavour's colour with it.
gb::Image* Piece(int n, gb::SceneObject* parent) {
  using namespace kit;
  gb::Image* piece = Prop("DimSumPiece" + std::to_string(n), parent, {0, -230}, {130, 130},
                          gb::Color::white(), true);
  piece->color = kDimSumDough;
  // Has to be the first child, since both the scene and the scoop count on the filling being child
  // 0. It stays hidden until the scoop tips.
  Prop("Filling", piece->gameObject(), {0, 0}, {80, 80}, {0.55f, 0.3f, 0.18f, 1}, true)
      ->gameObject()
      ->SetActive(false);
  const gb::Vector2 folds[3] = {{130, 80}, {130, 110}, {120, 125}};
  for (int k = 0; k < 3; ++k) {
    gb::Image* fold = Prop("Fold" + std::to_string(k + 1), piece->gameObject(), {0, 0}, folds[k],
                           gb::Color::white(), k > 0);
    fold->color = kDimSumDough;
    // CNextPhase tints the children with this tag. The filling does not carry it and so keeps its
    // own brown.
    fold->gameObject()->SetTag("ScrollMenuColor");
    // The pleats show more with every fold.
    for (int p = 0; p <= k; ++p)
      Prop("Pleat", fold->gameObject(), {-30.0f + 30 * p, folds[k].y * 0.3f}, {22, 40},
           {0.3f, 0.2f, 0.1f, 0.35f}, true);
    fold->gameObject()->SetActive(false);
  }
  // Created with the component off; Scoop::AnimFillDimSumEnd turns it on once the filling is in,
  // so an unfilled piece cannot be folded.
  ItemAction* shape = Tappable(piece->gameObject(), itemActionType::shapeDimSum, false);
  shape->bEnabled = true;  // only the component waits for the filling
  // Hidden until the clip of its own run activates it.
  piece->gameObject()->SetActive(false);
  return piece;
}

}  // namespace

// Builds everything for both halves of the dish at once. Props of the filling half start beside
// the counter, and MakeDimSumScene hides them until the machine has gone.
void BuildDimSumMakingMachine() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<MakeDimSumScene>();
  DishScreen s = MakeDishScreen(ctl, kCream);
  ctl->dimSumColors = PickerPages::Colors("DimSumColors");

  Prop("Counter", s.kitchen, {0, -420}, {1080, 1080}, {0.72f, 0.52f, 0.32f, 1});
  gb::SceneObject* plate =
      Prop("Plate", s.kitchen, {0, -330}, {780, 230}, {0.97f, 0.97f, 0.95f, 1})->gameObject();
  ctl->Plate = &plate->transform();
  ctl->PlateHolder = &Marker("PlateHolder", s.kitchen, {0, -330})->transform();

  gb::SceneObject* machine = gb::kit::UIRect("DimSumMachine", s.kitchen, {0, 160}, {620, 520});
  Prop("MachineBody", machine, {0, 0}, {620, 520}, {0.55f, 0.7f, 0.62f, 1});
  // The dough stays in the machine when it leaves; the pieces go with the plate.
  ctl->dimSumDough = Prop("DimSumDough", machine, {0, 60}, {300, 220}, gb::Color::white(), true);
  ctl->dimSumDough->color = kDimSumDough;
  ctl->imgDimSumDoughFlavor =
      Prop("DoughFlavor", machine, {0, 60}, {330, 250}, gb::Color::white(), true);
  gb::SceneObject* doughParent = gb::kit::UIRect("DoughParent", machine, {0, 60}, {300, 220});
  ctl->DoughParent = &doughParent->transform();
  ctl->imgDimSumDoughFlavor->gameObject()->SetActive(false);
  // Index n ties together the piece, its clip, its flavour entry and its place on the plate, so
  // the order of creation matters.
  for (int n = 0; n < 4; ++n) ctl->dimSumPiece.push_back(Piece(n, doughParent));
  gb::SceneObject* button =
      gb::kit::UIRect("ButtonDimSumMachine", machine, {230, -170}, {120, 120});
  // The order of these three children is fixed: MachineButtonPictures shows child 0 at rest and
  // children 1 and 2 during a run.
  Prop("Idle", button, {0, 0}, {120, 120}, {0.3f, 0.75f, 0.3f, 1}, true);
  Prop("Running", button, {0, 0}, {120, 120}, {0.98f, 0.55f, 0.1f, 1}, true)
      ->gameObject()
      ->SetActive(false);
  Prop("Light", button, {0, 90}, {50, 50}, kRed, true)->gameObject()->SetActive(false);
  // Off until the cable is in; CNextPhase then turns it on.
  ctl->ButtonDimSumMachine = Tappable(button, itemActionType::machineOn, false);
  std::vector<std::pair<std::string, std::shared_ptr<gb::AnimationClip>>> states = {
      {"Idle", nullptr}};
  for (int n = 0; n < 4; ++n) states.push_back({"p" + std::to_string(n + 1), Run(n)});
  // Has no target path, so it moves the machine itself. It starts from 160, the machine's own
  // height, to avoid a jump.
  states.push_back({"Hide", gb::AnimationClipBuilder("Hide", 1.5f)
                                .Position({{0, {0, 160, 0}}, {1.5f, {0, 1700, 0}}})
                                .Build()});
  ctl->animDimSumMachine = States(machine, states);

  gb::SceneObject* socket = Prop("Socket", machine, {430, -100}, {90, 120}, kDark)->gameObject();
  // Hangs loose below its parent, the socket. Plugging in means moving it to local zero.
  gb::SceneObject* cable = Prop("Cable", socket, {60, -250}, {80, 150}, kGold)->gameObject();
  ctl->Cable = &cable->transform();
  Tappable(cable, itemActionType::plug, true);

  Strip strip =
      MakeStrip(s.kitchen, {0, 680}, "Flavor", 4, "Image", {PickerPages::Page("DimSumFlavors")},
                "dimSumFlavor", {ctl->dimSumDough->gameObject()});
  ctl->scrollMenu = strip.menu;

  // Filling and folding.
  gb::SceneObject* work = gb::kit::UIRect("FillDoughPos", s.kitchen, {0, 300}, {10, 10});
  States(work, {{"Idle", nullptr},
                {"poskakivanje", gb::AnimationClipBuilder("poskakivanje", 0.6f)
                                     .Scale({{0, {1, 1, 1}},
                                             {0.15f, {1.1f, 0.9f, 1}},
                                             {0.3f, {0.95f, 1.08f, 1}},
                                             {0.6f, {1, 1, 1}}})
                                     .Build()}})
      ->SetEnabled(false);
  ctl->FillDoughPos = &work->transform();
  // The counter ends at 540, so a dish at x = 1000 waits outside it on the right, as the scoop
  // does; the steamer waits on the left.
  gb::SceneObject* dish =
      Prop("FillDish", s.kitchen, {1000, 520}, {300, 220}, {0.97f, 0.97f, 0.95f, 1}, true)
          ->gameObject();
  Prop("Filling", dish, {0, 0}, {230, 160}, {0.55f, 0.3f, 0.18f, 1}, true);
  // A child of the dish, so the point where the scoop fills up arrives together with the dish.
  gb::SceneObject* dishPoint = Marker("DishPoint", dish, {0, 0});
  ctl->fillPlateHolder = &dish->transform();
  ctl->fillPlateEndPos = &Marker("FillPlateEndPos", s.kitchen, {330, 520})->transform();
  gb::SceneObject* steamer = Steamer(s.kitchen, {-1000, -660});
  // The places belong to the steamer and travel with it. Their order decides where the scene puts
  // each piece.
  for (int k = 0; k < 4; ++k)
    ctl->dimSumBSEndPos.push_back(
        &Marker("SteamerPlace" + std::to_string(k), steamer, SteamerPlace(k))->transform());
  ctl->bambooSteamer = &steamer->transform();
  ctl->bambooSteamerEndPos = &Marker("BambooSteamerEndPos", s.kitchen, {0, -660})->transform();

  gb::SceneObject* scoopObject =
      Prop("Scoop", s.kitchen, {1000, 150}, {170, 170}, {0.8f, 0.8f, 0.82f, 1}, true)->gameObject();
  Prop("Handle", scoopObject, {130, 40}, {160, 40}, {0.5f, 0.5f, 0.52f, 1});
  auto* scoop = scoopObject->AddComponent<Scoop>();
  scoop->imgFillInScoop =
      Prop("FillInScoop", scoopObject, {0, 0}, {130, 130}, {0.55f, 0.3f, 0.18f, 1}, true);
  // The same 0.45 that Scoop sets whenever its load is started or cleared.
  scoop->imgFillInScoop->transform().localScale = {0.45f, 0.45f, 0.45f};  // empty
  scoop->TestPoint = &Marker("TestPoint", scoopObject, {0, 0})->transform();
  scoop->TargetPointDish = &dishPoint->transform();
  // Lies exactly on FillDoughPos, so one target serves all four pieces.
  scoop->TargetPointsMold = {&Marker("MoldPoint", s.kitchen, {0, 300})->transform()};
  // Back to rest after each tip, so that the next filling plays it again.
  auto* scoopAnim = scoopObject->AddComponent<gb::Animator>();
  // The events call Scoop's methods of those names. The end event at 1.4 has to come after the
  // filling's flight in CFillDimSum, which takes 1 / 0.8 = 1.25 seconds, because it looks for the
  // piece among the filling's parents.
  scoopAnim->controller =
      gb::AnimatorControllerBuilder("Scoop")
          .State("Idle")
          .State("Rotate", gb::AnimationClipBuilder("Rotate", 1.4f)
                               .RotationZ({{0, 0}, {0.4f, -70}, {1.1f, -70}, {1.4f, 0}})
                               .Event(0, "AnimFillDimSumStart")
                               .Event(1.4f, "AnimFillDimSumEnd")
                               .Build())
          .Transition("Rotate", "Idle")
          .ExitTime(1)
          .Build();
  scoop->animScoop = scoopAnim;
  ctl->scoop = scoop;
  // Scoop::OnEnable looks this marker up by name as its rest position, so the scoop returns here
  // and not to where it was created.
  ctl->scoopEndPos = &Marker("ScoopP1", s.kitchen, {330, 150})->transform();

  // Hint positions are in kitchen coordinates and are worked out from nested props: the button at
  // {230, -170} on the machine at {0, 160} gives {230, -10}. Equal start and end mean a tap.
  TutorialHand(s, {{{490, -190}, {490, -190}},
                   {{-413, 680}, {0, 220}},
                   {{230, -10}, {230, -10}},
                   {{330, 150}, {0, 300}},
                   {{330, 520}, {330, 520}},
                   {{0, 300}, {0, 300}}});
}

}  // namespace wok
