// Scene data of the dough step ("MakeDough"): the dough menu, the table with the ingredient
// slots, the bowl with the ladle, and the stretch panel with the rolling pin and the shapes.
#include <string>
#include <vector>

#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "pizza/frame/menu_manager_oven.h"
#include "pizza/scenes/bowl_kit.h"
#include "pizza/scenes/pizza_assets.h"
#include "pizza/scenes/pizza_scene_kit.h"
#include "pizza/scenes/pizza_scenes.h"
#include "pizza/steps/dough_choose_btn.h"
#include "pizza/steps/dough_scene_controller.h"
#include "pizza/steps/dough_stretch_tutorial.h"
#include "pizza/steps/ingridient_drag_controller.h"
#include "pizza/steps/ingridient_tutorial.h"
#include "pizza/steps/ladle.h"
#include "pizza/steps/ladle_tutorial.h"
#include "pizza/steps/rolling_pin_controller.h"
#include "pizza/steps/shape_choose_btn.h"
#include "pizza/steps/stretch_dought.h"

namespace pizza {

using namespace gb;

namespace {

// Prepares the empty menu grid, the button template and the dough catalogue; no dough button is
// placed here.
void DoughMenu(DoughSceneController* c, SceneObject* canvas) {
  SceneObject* panel = gb::kit::StretchedRect("doughType", canvas);
  gb::kit::Label("Title", panel, {0, 560}, {900, 140}, "选择面团", 80)->color = kit::kDark;
  SceneObject* types = gb::kit::UIRect("DoughTypes", panel, {0, 0}, {1000, 560});
  auto* grid = types->AddComponent<GridLayoutGroup>();
  // Two cells with their gap take 420 + 60 + 420 = 900 of the 1000 width; a third would need 1380
  // and goes to the next row.
  grid->cellSize = {420, 520};
  grid->spacing = {60, 0};
  grid->childAlignment = TextAnchor::MiddleCenter;
  c->doughType = panel;
  c->DoughTypes = types;

  // The button template: 1 the picture, 2 the name picture, 3 the chooser over the whole button.
  SceneObject* templates = gb::kit::UIRect("Templates", canvas, {0, 0}, {10, 10});
  // The template lives outside "DoughTypes", so the grid doesn't lay it out as a menu entry. Its
  // children are reached by index, with the frame as 0, so new parts belong at the end.
  SceneObject* button = gb::kit::UIRect("DoughPrefBtn", templates, {0, 0}, {420, 520});
  kit::Panel("Frame", button, {0, 0}, {420, 520}, kit::kCream)->raycastTarget = false;
  gb::kit::Picture("Picture", button, {0, 60}, {300, 230}, Color::white())->raycastTarget = false;
  gb::kit::Picture("NamePicture", button, {0, -160}, {300, 80}, Color::white())->raycastTarget =
      false;
  // The button needs a graphic to receive touches, and this one is clear so that the pictures stay
  // visible. It is the last child and covers the whole template, while the pictures below it
  // ignore ray casts, so a tap anywhere reaches it.
  Image* chooser = gb::kit::StretchedRect("ChooseBtn", button)->AddComponent<Image>();
  chooser->color = Color::clear();
  auto* choose = chooser->gameObject()->AddComponent<DoughChooseBtn>();
  auto* click = chooser->gameObject()->AddComponent<Button>();
  // Listeners are called in the order they are added: the click sound starts before the choice
  // changes the panel.
  click->onClick.AddPersistentListener(choose, "playSound");
  click->onClick.AddPersistentListener(choose, "ChooseDoughType");
  button->SetActive(false);
  c->DoughPrefBtn = button;
  c->doughs = DoughsAsset();
}

// Lays out the mixing stage. Its buttons get no receivers here; BuildMakeDough connects them to
// the controller when all panels exist.
void MakingPanel(DoughSceneController* c, SceneObject* canvas) {
  SceneObject* panel = gb::kit::StretchedRect("doughMaking", canvas);
  c->doughMaking = panel;
  Image* bowl = kit::TableAndBowl(panel);
  Image* contents =
      gb::kit::Picture("imageAfterIngridientsInBowl", panel, {0, 110}, {420, 180}, Color::white());
  contents->raycastTarget = false;
  // The contents are hidden by switching the image off, the formed dough below by an alpha of 0.
  // Showing the first means enabling it, showing the second means raising its alpha.
  contents->SetEnabled(false);
  c->imageAfterIngridientsInBowl = contents;
  Image* formed =
      gb::kit::Picture("DoughShapeInBowl", panel, {0, 110}, {320, 190}, Color(1, 1, 1, 0));
  formed->raycastTarget = false;
  c->DoughShapeInBowl = formed->gameObject();
  SceneObject* region = gb::kit::UIRect("FillRegion", panel, {0, 100}, {480, 260});
  // The tag and the trigger box work together: the box reports the contact, and the tag tells this
  // area from other colliders.
  region->SetTag("fillRegion");
  kit::TriggerBox(region, {480, 260});
  c->fillPointAnimations = kit::Marker("fillPointAnimations", panel, {0, 460});
  // This point lies inside the fill region, around the bowl's contents; the animation point above
  // is 340 higher, clear of it.
  c->fillPoint = kit::Marker("fillPoint", panel, {0, 120});

  // The slots on the table, each with its label.
  const float xs[] = {-390, -130, 130, 390};
  // Slot k and its label share xs[k] and are pushed in the same pass, so one index serves both
  // lists. The columns are 260 apart, which leaves 20 between labels 240 wide.
  for (int k = 0; k < 4; ++k) {
    const std::string n = std::to_string(k);
    // The label comes first because IngredientSlot takes it as an argument. It is a child of the
    // panel, so it stays on the table when the slot's object is dragged away.
    SceneObject* label = gb::kit::UIRect("IngredientLabel" + n, panel, {xs[k], -820}, {240, 70});
    gb::kit::Label("Text", label, {0, 0}, {240, 70}, "", 44)->color = kit::kCream;
    label->SetActive(false);
    SceneObject* o = kit::IngredientSlot("Ingredient" + n, panel, {xs[k], -620}, label);
    c->ingridientsOnTable.push_back(o);
    c->labelsNamesOnTable.push_back(label);
  }

  c->ladle = kit::LadleTool(panel, {400, 340});

  Slider* mixing = kit::ProgressBar("slider", panel, {0, 540}, {700, 60}, kit::kCheese);
  mixing->gameObject()->SetActive(false);
  c->slider = mixing;
  // A second place for the mixing bar, 100 lower than its normal 540. It serves as a position, so
  // being inactive does no harm.
  SceneObject* point = kit::Marker("pointForSliderIfAscpect3_4", panel, {0, 440});
  point->SetActive(false);
  c->pointForSliderIfAscpect3_4 = point;
  Button* forward = kit::RoundButton("forwardBtn", panel, {380, 660}, {240, 130}, kit::kBasil,
                                     "下一步", nullptr, "");
  forward->gameObject()->SetActive(false);
  c->forwardBtn = forward->gameObject();
  Button* restart = kit::RoundButton("RestartButton", panel, {-380, 660}, {240, 130}, kit::kDark,
                                     "重来", nullptr, "");
  // Scroll and backBtn are the same object: hiding or showing one does so to the other. The click
  // is bound through Scroll only; binding backBtn as well would run the method twice per tap.
  c->Scroll = restart->gameObject();
  c->backBtn = restart->gameObject();

  // The hand starts over the first slot with its image off, while the object stays active so that
  // IngridientTutorial can run.
  Image* hint = kit::Hand("Tutorial", panel, {xs[0], -620});
  hint->SetEnabled(false);
  hint->gameObject()->AddComponent<IngridientTutorial>();
  c->Tutorial = hint->gameObject();

  SceneObject* ladleFrame = kit::LadleHint(panel);
  c->LadleTutorialPanel = ladleFrame;
  // The moving part of the hint is the frame's first child, so LadleHint must keep it there.
  c->LadleTutorial = ladleFrame->GetChild(0);
}

// Lays out the rolling stage on an inner panel that carries StretchDought. Several objects are
// stored both there and in the scene's controller, so replacing one means updating both fields.
void StretchPanel(DoughSceneController* c, SceneObject* canvas, MenuManager_oven* menus) {
  SceneObject* panel = gb::kit::StretchedRect("doughStretching", canvas);
  c->doughStretching = panel;
  SceneObject* inner = gb::kit::StretchedRect("StretchPanel", panel);
  auto* stretch = inner->AddComponent<StretchDought>();
  kit::Panel("Board", inner, {0, 60}, {900, 900}, Color(0.85f, 0.68f, 0.45f, 1))->raycastTarget =
      false;

  Image* ball = gb::kit::Picture("DoughBeforeStretch", inner, {0, 60}, {380, 280}, Color::white());
  ball->raycastTarget = false;
  ball->gameObject()->SetTag("dough");
  // The contact area is much larger than the ball, 760 against 380 by 280, so the pin still
  // touches it when it rolls over the dough's later 720 size. Its lower edge is at 60 - 380 =
  // -320, while the resting pin reaches up to -475, so there is no contact before the pin is
  // moved.
  kit::TriggerBox(ball->gameObject(), {760, 760});
  Image* rolled = gb::kit::Picture("Dough", inner, {0, 60}, {720, 720}, Color(1, 1, 1, 0));
  rolled->raycastTarget = false;
  // The outline and its inner copy start with a clear sprite, so nothing shows until a shape's
  // picture replaces it; the half transparent tints then make it a faint guide.
  Image* outline = gb::kit::Picture("maskForShape", inner, {0, 60}, {720, 720},
                                    Color(1, 1, 1, 0.5f), kit::SolidSprite(1, 1, Color::clear()));
  outline->raycastTarget = false;
  gb::kit::Picture("Outline", outline->gameObject(), {0, 0}, {680, 680}, Color(1, 1, 1, 0.35f),
                   kit::SolidSprite(1, 1, Color::clear()))
      ->raycastTarget = false;
  stretch->Dough = rolled->gameObject();
  stretch->DoughBeforeStretch = ball->gameObject();
  stretch->maskForShape = outline;

  Image* pin = gb::kit::Picture("rollingPin", inner, {0, -520}, {720, 110}, Color::white(),
                                kit::RoundedBoxSprite(144, 22, 10, kit::kWood));
  // The box is shorter than the picture, so the outer 50 at each end of the pin don't count as
  // contact.
  kit::TriggerBox(pin->gameObject(), {620, 90});
  AudioSource* rolling = pin->gameObject()->AddComponent<AudioSource>();
  rolling->clip = AudioClip::Create("rolling", 1);
  rolling->loop = true;
  // The looping sound is silent until the source is switched on.
  rolling->SetEnabled(false);
  pin->gameObject()->AddComponent<RollingPinController>();
  stretch->rollingPin = pin->gameObject();

  stretch->slider = kit::ProgressBar("slider", inner, {0, 520}, {700, 60}, kit::kCheese);
  Button* next = kit::RoundButton("forwardBtn", inner, {380, 660}, {240, 130}, kit::kBasil,
                                  "下一步", menus->gameObject(), "GoToNext");
  // The way onward is hidden at first. Its click is bound right here to the menu manager, unlike
  // the back button, which waits for BuildMakeDough.
  next->gameObject()->SetActive(false);
  stretch->forwardBtn = next->gameObject();
  c->forwardBtnStretch = next->gameObject();
  Button* back = kit::RoundButton("backBtnStretch", inner, {-380, 660}, {240, 130}, kit::kDark,
                                  "返回", nullptr, "");
  c->backBtnStretch = back->gameObject();

  Image* hand = kit::Hand("TutorialStretch", inner, {300, -560});
  auto* hint = hand->gameObject()->AddComponent<DoughStretchTutorial>();
  hint->image = hand;
  hint->startPoint = kit::Marker("StretchHintRest", inner, {300, -560});
  // The hand starts at the pin, goes up to the left of the dough, across to the right, and back to
  // the left 100 higher, which shows a rolling stroke. The first point equals the rest point, so
  // the round starts without a jump. The markers hang on the panel and stay put while the hand
  // moves.
  hint->points = {kit::Marker("StretchHint0", inner, {300, -560}),
                  kit::Marker("StretchHint1", inner, {-250, 60}),
                  kit::Marker("StretchHint2", inner, {250, 60}),
                  kit::Marker("StretchHint3", inner, {-250, 160})};
  c->TutorialStretch = hand->gameObject();
  stretch->Tutorial = hand->gameObject();

  SceneObject* shapes = gb::kit::UIRect("ScrollShapes", inner, {0, -560}, {1000, 240});
  struct ShapeButton {
    const char* object;
    const char* shapeName;
    Shapes shape;
  };
  const ShapeButton buttons[] = {{"ShapeCircle", "圆形", Shapes::圆形},
                                 {"ShapeStar", "星形", Shapes::星形},
                                 {"ShapeHeart", "心形", Shapes::心形},
                                 {"ShapeRhombus", "菱形", Shapes::菱形}};
  // The four buttons stand at x = -375, -125, 125 and 375. A step of 250 for a width of 210 leaves
  // gaps of 40, and the row takes 960 of 1000.
  float x = -375;
  for (const ShapeButton& b : buttons) {
    Button* button =
        gb::kit::MakeButton(b.object, shapes, {x, 0}, {210, 210}, Color::white(), nullptr, "");
    auto* chooser = button->gameObject()->AddComponent<ShapeChooseBtn>();
    chooser->shapeInMenu = kit::ShapeSprite(b.shapeName, 64, kit::kTomato);
    // The same outline is drawn three times in different sizes: 64 for the menu, 256 for the
    // dough, which is shown largest, and 128 for the guide. Dough and guide are white, so an
    // image's tint gives them their colour unchanged.
    chooser->shapeDough = kit::ShapeSprite(b.shapeName, 256, Color::white());
    chooser->shape = b.shape;
    chooser->shapeMask = kit::ShapeSprite(b.shapeName, 128, Color::white());
    button->onClick.AddPersistentListener(chooser, "playSound");
    button->onClick.AddPersistentListener(chooser, "SetShape");
    x += 250;
  }
  // The shapes start hidden; they lie in the same strip as the resting pin, so both at once would
  // overlap.
  shapes->SetActive(false);
  stretch->ScrollShapes = shapes;
}

}  // namespace

// The three panels are full-screen layers on one canvas, added in the order of play. All are left
// active here, so choosing the visible one is up to the code that runs after the build.
void BuildMakeDough() {
  kit::Shell shell = kit::SceneShell(Color(0.93f, 0.85f, 0.75f, 1));
  auto* controller = shell.camera->AddComponent<DoughSceneController>();
  SceneObject* canvas = shell.canvas;
  controller->topy = kit::Marker("topy", canvas, {0, 620});
  kit::Marker("topy2", canvas, {0, 700});
  DoughMenu(controller, canvas);
  MakingPanel(controller, canvas);
  StretchPanel(controller, canvas, shell.menus);
  // Buttons of the controller.
  auto bind = [controller](const Ref<SceneObject>& o, const char* method) {
    // An object without a Button is passed over silently, but the reference itself must be set.
    if (auto* b = o->GetComponent<Button>()) b->onClick.AddPersistentListener(controller, method);
  };
  // These calls need the fields that MakingPanel and StretchPanel fill, so they come after both.
  // Methods are found by name, and the strings must match the controller's spelling letter for
  // letter.
  bind(controller->forwardBtn, "Foward");
  bind(controller->Scroll, "GoToFirstPanel");
  bind(controller->backBtnStretch, "Back");
  kit::StepFrame(shell);
  // Comes after the frame so that pop-ups cover the buttons as well as the panels.
  shell.popUps->transform().SetAsLastSibling();
}

}  // namespace pizza
