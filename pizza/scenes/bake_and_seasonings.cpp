// Scene data of the oven and seasonings step ("BakeAndSeasonings"): the oven with the four shape
// objects in its window, its dial, heater knob, clock and start knob, and the seasoning panel.
#include <string>

#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/audio/audio_source.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "pizza/frame/menu_manager_oven.h"
#include "pizza/scenes/pizza_assets.h"
#include "pizza/scenes/pizza_scene_kit.h"
#include "pizza/scenes/pizza_scenes.h"
#include "pizza/steps/baking_seasoning_scene_controller.h"
#include "pizza/steps/baking_tutorial.h"
#include "pizza/steps/cheese_tutorial.h"
#include "pizza/steps/putting_toppings_or_cheeses_on_pizza.h"
#include "pizza/steps/seasonings_controller.h"

namespace pizza {

using namespace gb;

namespace {

// The oven hint: the hand goes from the clock to the start knob in 2 s.
std::shared_ptr<AnimatorController> OvenHintController() {
  // Built on the first call and shared by later ones.
  static Static<std::shared_ptr<AnimatorController>> controller;
  if (!controller.get()) {
    auto def = AnimationClipBuilder("def", 1).Loop().Build();
    // The keys are positions in the baking panel: the hand first rises 40 units over the clock,
    // then moves to x 360, where the start knob is. Both ends lie 110 below the centre of their
    // control, so moving the clock or the knob means changing these keys.
    auto action = AnimationClipBuilder("action", 2)
                      .Position({{0, {120, -560, 0}}, {1, {120, -520, 0}}, {2, {360, -560, 0}}})
                      .Event(0, "HideElements")
                      .Event(2, "ShowElements")
                      .Build();
    controller =
        AnimatorControllerBuilder("OvenHint").State("def", def).State("action", action).Build();
  }
  return controller.get();
}

// The knob calls `method` by name on `target`. Here that is the camera object, which carries the
// scene controller, so the name must match one of the controller's methods.
Image* Knob(const std::string& name, SceneObject* parent, Vector2 pos, Color color,
            SceneObject* target, const std::string& method) {
  Button* b = gb::kit::MakeButton(name, parent, pos, {190, 190}, Color::white(), target, method, {},
                                  kit::CircleSprite(64, 64, color));
  // The mark sits above the centre, so a turned knob looks turned, and it is no raycast target, so
  // a tap on it still reaches the button.
  gb::kit::Picture("Mark", b->gameObject(), {0, 60}, {18, 60}, kit::kDark)->raycastTarget = false;
  return b->GetComponent<Image>();
}

void BakingPanel(Baking_Seasoning_SceneController* c, SceneObject* canvas, SceneObject* camera) {
  SceneObject* panel = gb::kit::StretchedRect("panelBaking", canvas);
  c->panelBaking = panel;
  kit::Panel("Oven", panel, {0, 250}, {920, 940}, Color(0.35f, 0.35f, 0.38f, 1))->raycastTarget =
      false;
  kit::Panel("OvenWindow", panel, {0, 220}, {720, 720}, Color(0.12f, 0.1f, 0.1f, 1))
      ->raycastTarget = false;

  // Heater glows and the markers the knob points at (same order).
  const struct {
    const char* glow;
    Vector2 at;
    Vector2 size;
    Vector2 marker;
  } heaters[] = {{"HeaterTop", {0, 540}, {640, 36}, {-120, -300}},
                 {"HeaterBottom", {0, -100}, {640, 36}, {30, -450}},
                 {"HeaterBack", {0, 220}, {36, 560}, {-270, -450}}};
  // Glow and point are added in the same pass, so one index fits both lists. The points lie 150
  // units from the heater knob at (-120, -450): above it for the top heater, to the right for the
  // bottom one and to the left for the back one.
  for (const auto& h : heaters) {
    Image* glow = gb::kit::Picture(h.glow, panel, h.at, h.size, Color(1, 0.45f, 0.1f, 0.9f));
    glow->raycastTarget = false;
    // The picture is disabled and its object stays active, so a heater is lit by enabling the
    // image again.
    glow->SetEnabled(false);
    c->heatersImages.push_back(glow);
    c->posOfHeaters.push_back(kit::Marker(std::string(h.glow) + "Point", panel, h.marker));
  }

  // The pizza in the window: one object per shape, named after it.
  for (const char* name : kit::kShapeNames) {
    // The shape objects and both baked sprite lists are filled in the order of kShapeNames. Index
    // k must mean the same shape in all three, so a new shape needs an entry in each.
    c->shapes.push_back(kit::ShapeGroup(name, panel, {0, 220}, {600, 600})->gameObject());
    c->pizza_shapesBaked.push_back(kit::ShapeSprite(name, 256, Color(0.93f, 0.76f, 0.5f, 1)));
    c->pizza_shapesMoreBaked.push_back(kit::ShapeSprite(name, 256, Color(0.75f, 0.5f, 0.3f, 1)));
  }
  c->bakedEggSprite = kit::CircleSprite(24, 24, Color(0.95f, 0.8f, 0.3f, 1));

  // The picture the captured pizza goes on first; the shape binding replaces it.
  SceneObject* holder = gb::kit::UIRect("PizzaHolder", panel, {0, 220}, {600, 600});
  Image* editorPizza = gb::kit::Picture("pizza", holder, {0, 0}, {600, 600}, Color::white());
  editorPizza->raycastTarget = false;
  // The whole holder is switched off, which hides the pizza picture inside it as well.
  holder->SetActive(false);
  c->pizzaParent = holder;
  c->pizza = editorPizza->gameObject();
  Image* piece = gb::kit::Picture("ToppingPiece", panel, {0, 0}, {50, 50}, Color::white());
  piece->raycastTarget = false;
  piece->preserveAspect = true;
  // The piece serves as a template and is switched off so that it doesn't show in the panel
  // itself.
  piece->gameObject()->SetActive(false);
  c->toppingPrefab = piece->gameObject();
  // Cheese and toppings share one template object, so a change to it affects both.
  c->cheesePrefab = piece->gameObject();

  Image* lamp = gb::kit::Picture("lamp", panel, {330, 660}, {70, 70}, Color::white(),
                                 kit::CircleSprite(32, 32, kit::kCheese));
  lamp->raycastTarget = false;
  c->lamp = lamp->gameObject();
  Image* dialFace = gb::kit::Picture("OvenClock", panel, {-330, 660}, {110, 110}, Color::white(),
                                     kit::CircleSprite(32, 32, kit::kCream));
  dialFace->raycastTarget = false;
  Image* running =
      gb::kit::Picture("timeArrow", dialFace->gameObject(), {0, 0}, {12, 90}, kit::kDark);
  running->raycastTarget = false;
  // With the pivot at the bottom middle, the hand turns about its foot in the centre of the dial
  // and not about its own middle.
  running->GetComponent<RectTransform>()->SetPivot({0.5f, 0});
  c->timeArrow = running->gameObject();

  Image* bottom =
      kit::Panel("DownSide", panel, {0, -250}, {920, 80}, Color(0.25f, 0.25f, 0.28f, 1));
  bottom->raycastTarget = false;
  AudioSource* bell = bottom->gameObject()->AddComponent<AudioSource>();
  bell->clip = AudioClip::Create("ovenBell", 1.5f);
  // Keeps the bell silent when the scene opens; it sounds once something plays it.
  bell->playOnAwake = false;

  c->temperatureBtn =
      Knob("temperatureBtn", panel, {-360, -450}, kit::kTomato, camera, "ChangeTemperature")
          ->gameObject();
  c->heatersBtn =
      Knob("heatersBtn", panel, {-120, -450}, Color(0.9f, 0.55f, 0.2f, 1), camera, "Heaters")
          ->gameObject();
  Button* clock =
      gb::kit::MakeButton("clock", panel, {120, -450}, {210, 210}, Color::white(), camera,
                          "changeTime", {}, kit::CircleSprite(64, 64, kit::kCream));
  // The tick loops and is held silent by disabling the source, unlike the bell, which stays
  // enabled with playOnAwake off.
  AudioSource* tick = clock->gameObject()->AddComponent<AudioSource>();
  tick->clip = AudioClip::Create("clockTick", 1);
  tick->loop = true;
  tick->SetEnabled(false);
  Image* hand =
      gb::kit::Picture("timerArrowForChange", clock->gameObject(), {0, 0}, {14, 95}, kit::kTomato);
  hand->raycastTarget = false;
  // Same pivot as the dial's hand above, but this hand belongs to the clock button the player
  // taps.
  hand->GetComponent<RectTransform>()->SetPivot({0.5f, 0});
  c->timerArrowForChange = hand->gameObject();
  Text* clockText =
      gb::kit::Label("clockText", clock->gameObject(), {0, -140}, {300, 70}, "时间", 44);
  clockText->color = kit::kDark;
  c->clockText = clockText->gameObject();
  c->startTimeBtn =
      Knob("startTimeBtn", panel, {360, -450}, kit::kBasil, camera, "startTime")->gameObject();

  c->slider = kit::ProgressBar("slider", panel, {0, -320}, {700, 30}, kit::kTomato);
  Button* forward = kit::RoundButton("forwardBtnBakePanel", panel, {360, -720}, {260, 140},
                                     kit::kBasil, "下一步", camera, "ChangeToSeasonsPanel");
  // Starts hidden, so the way to the seasoning panel isn't offered when the scene opens. The
  // controller keeps the object to be able to show it.
  forward->gameObject()->SetActive(false);
  c->forwardBtnBakePanel = forward->gameObject();
  kit::RoundButton("BackButton", panel, {-360, -720}, {260, 140}, kit::kDark, "返回", camera,
                   "Back");

  // Placed on the first key of the "action" clip, so the hand does not jump when the clip begins.
  // It is a direct child of the panel because the clip's keys are panel positions.
  Image* ovenHand = gb::kit::Picture("bakingTutorial", panel, {120, -560}, {110, 150},
                                     Color::white(), kit::HandSprite());
  ovenHand->raycastTarget = false;
  ovenHand->gameObject()->AddComponent<Animator>()->controller = OvenHintController();
  auto* ovenHint = ovenHand->gameObject()->AddComponent<BakingTutorial>();
  // These fields copy objects the controller received above, so the hint has to be set up after
  // the knobs and the clock.
  ovenHint->obj1 = c->temperatureBtn;
  ovenHint->obj2 = c->heatersBtn;
  ovenHint->obj3 = clock->gameObject();
  ovenHint->obj4 = c->startTimeBtn;
  ovenHint->obj5 = hand->gameObject();
  // The clock button is handed over twice, as obj3 and as buttonClock, while obj5 is the hand on
  // it.
  ovenHint->buttonClock = clock->gameObject();
  c->bakingTutorial = ovenHand->gameObject();
}

// `camera` receives the "Back" call and `menus` the "GoToNext" call, so the two buttons at the
// bottom report to different objects.
void SeasoningPanel(Baking_Seasoning_SceneController* c, SceneObject* canvas, SceneObject* camera,
                    SceneObject* menus) {
  SceneObject* panel = gb::kit::StretchedRect("panelSeasoning", canvas);
  c->panelSeasoning = panel;
  gb::kit::Label("Title", panel, {0, 720}, {900, 120}, "调味料", 80)->color = kit::kDark;
  kit::Marker("PointForPizzaSeasonings", panel, {0, 260});
  // The tap area has the same centre as the marker above, and its trigger box is as large as its
  // rect; move or resize them together.
  SceneObject* area = gb::kit::UIRect("PizzaTapArea", panel, {0, 260}, {600, 600});
  kit::TriggerBox(area, {600, 600});
  area->AddComponent<puttingToppingsOrCheesesOnPizza>();

  SceneObject* content = gb::kit::UIRect("SeasoningContent", panel, {0, -420}, {800, 280});
  const float xs[] = {-200, 200};
  // Slot k gets the button, label and x position of the same index: 0 stands at -200 and 1 at 200.
  // The labels are added in that order, so labelsNames[k] belongs to button k.
  for (int k = 0; k < 2; ++k) {
    const std::string n = std::to_string(k);
    Button* b = gb::kit::MakeButton("Seasoning" + n, content, {xs[k], 0}, {200, 260},
                                    Color::white(), nullptr, "");
    // The button is made without a target because its listener sits on the button's own object,
    // which has to exist first; the tap is then wired to the chooser by method name.
    auto* chooser = b->gameObject()->AddComponent<SeasoningsController>();
    b->onClick.AddPersistentListener(chooser, "setCurrentSeasoning");
    Image* lock = gb::kit::Picture("Lock", b->gameObject(), {60, 90}, {90, 90}, Color::white(),
                                   kit::RoundedBoxSprite(24, 24, 6, kit::kDark));
    // The lock covers part of the button, so it must let taps through to it.
    lock->raycastTarget = false;
    gb::kit::Label("Video", lock->gameObject(), {0, 0}, {90, 90}, "▶", 48)->color = kit::kCream;
    lock->gameObject()->SetActive(false);
    // The label hangs on the panel and not on the button. The content row ends at y -560, and the
    // label at -620 stands just below it.
    SceneObject* label = gb::kit::UIRect("SeasoningLabel" + n, panel, {xs[k], -620}, {300, 70});
    gb::kit::Label("Text", label, {0, 0}, {300, 70}, "", 44)->color = kit::kDark;
    c->labelsNames.push_back(label);
  }
  // Starts at y -1200, well below the buttons at -800, and the controller keeps it so that it can
  // be moved.
  Image* check = gb::kit::Picture("checkedImage", panel, {0, -1200}, {70, 70}, Color::white(),
                                  kit::CircleSprite(24, 24, kit::kBasil));
  check->raycastTarget = false;
  c->checkedImage = check->gameObject();
  c->seassonings = SeasoningsAsset();

  kit::RoundButton("BackButton", panel, {-360, -800}, {260, 140}, kit::kDark, "返回", camera,
                   "Back");
  kit::RoundButton("NextButton", panel, {360, -800}, {260, 140}, kit::kBasil, "送餐", menus,
                   "GoToNext");

  Image* hand = gb::kit::Picture("seassoningTutorial", panel, {60, 200}, {110, 150}, Color::white(),
                                 kit::HandSprite());
  hand->raycastTarget = false;
  hand->gameObject()->AddComponent<Animator>()->controller = kit::TapHintController();
  hand->gameObject()->AddComponent<CheeseTutorial>();
  c->seassoningTutorial = hand->gameObject();
  // Switched off last, so the scene opens on the baking panel; the forward button there calls
  // ChangeToSeasonsPanel.
  panel->SetActive(false);
}

}  // namespace

void BuildBakeAndSeasonings() {
  kit::Shell shell = kit::SceneShell(Color(0.9f, 0.82f, 0.72f, 1));
  // The controller comes first, since both panel builders fill its fields and their buttons call
  // it on the camera.
  auto* controller = shell.camera->AddComponent<Baking_Seasoning_SceneController>();
  BakingPanel(controller, shell.canvas, shell.camera);
  // The canvas is passed twice: as the parent of the panel and as the object that gets "GoToNext".
  SeasoningPanel(controller, shell.canvas, shell.camera, shell.canvas);
  kit::StepFrame(shell);
  // Later siblings are drawn on top, so the pop-ups move to the end once the panels and the step
  // frame are in place.
  shell.popUps->transform().SetAsLastSibling();
}

}  // namespace pizza
