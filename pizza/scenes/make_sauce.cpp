// Scene data of the sauce step ("MakeSauce"): the table with the recipe's slots, the bowl with
// the ladle, the salt shaker with its mill and ring of stars, and the cutting board with the
// knife.
#include <cmath>
#include <string>

#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "pizza/frame/menu_manager_oven.h"
#include "pizza/scenes/bowl_kit.h"
#include "pizza/scenes/pizza_assets.h"
#include "pizza/scenes/pizza_scene_kit.h"
#include "pizza/scenes/pizza_scenes.h"
#include "pizza/steps/cutting_tutorial.h"
#include "pizza/steps/ingridient_drag_controller.h"
#include "pizza/steps/ingridient_tutorial.h"
#include "pizza/steps/knife.h"
#include "pizza/steps/ladle.h"
#include "pizza/steps/mill_lunch.h"
#include "pizza/steps/obj_for_cutting.h"
#include "pizza/steps/salt_and_pepper_controller.h"
#include "pizza/steps/salt_pepper_collider.h"
#include "pizza/steps/sauce_scene_cotroller.h"

namespace pizza {

using namespace gb;

namespace {

// Used for the faint filling picture in the bowl and for the first of the ladle's three mixing
// sprites, so changing it recolours both.
constexpr Color kSauce{0.78f, 0.16f, 0.1f, 1};

// A bowl filling that plays "bowl" when poured in.
std::shared_ptr<AnimatorController> BowlFillController() {
  // Built at the first call and kept, so the oil and oregano fillings share one controller. The
  // clip has no per-filling data, which is what makes the sharing possible.
  static Static<std::shared_ptr<AnimatorController>> controller;
  if (!controller.get()) {
    // The first key matches the zero alpha BowlFill gives its picture, so the fade begins without
    // a jump.
    auto fill = AnimationClipBuilder("bowl", 0.5f).Alpha({{0, 0}, {0.5f, 1}}).Build();
    // No transition joins the two states, so the fade has to be started by playing "bowl" by name;
    // renaming the state breaks that.
    controller = AnimatorControllerBuilder("BowlFill").State("Idle").State("bowl", fill).Build();
  }
  return controller.get();
}

// The grinding picture's turning.
std::shared_ptr<AnimatorController> GrindController() {
  static Static<std::shared_ptr<AnimatorController>> controller;
  if (!controller.get()) {
    // Turns from 0 to 40 degrees about z in 0.3 s. As in BowlFillController, the state is reached
    // by its name, not by a transition.
    auto grind =
        AnimationClipBuilder("MillAnimation", 0.3f).RotationZ({{0, 0}, {0.3f, 40}}).Build();
    controller =
        AnimatorControllerBuilder("Mill").State("Idle").State("MillAnimation", grind).Build();
  }
  return controller.get();
}

// Pieces shown in the bowl one by one: "<name>/Pieces/<n>".
void BowlPieces(const char* name, SceneObject* parent, Color color, int count) {
  SceneObject* holder = gb::kit::UIRect(name, parent, {0, 110}, {420, 180});
  SceneObject* pieces = gb::kit::UIRect("Pieces", holder, {0, 0}, {420, 180});
  // Places the pieces evenly on an ellipse of half-axes 130 and 50. With count 8, k = 2 gives a
  // quarter turn and so the point (0, 50). The last k is count - 1, so no piece lands on the first
  // one again, and a count of 0 skips the division altogether.
  for (int k = 0; k < count; ++k) {
    const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(count);
    Image* piece =
        gb::kit::Picture(std::to_string(k), pieces, {130 * std::cos(a), 50 * std::sin(a)}, {70, 50},
                         Color::white(), kit::CircleSprite(28, 20, color));
    piece->raycastTarget = false;
    // Both the piece and its "Pieces" parent start inactive, so showing one takes two steps:
    // activate the parent, then the numbered child.
    piece->gameObject()->SetActive(false);
  }
  pieces->SetActive(false);
}

// Hidden by a tint of alpha 0 instead of being deactivated: the object stays active with its
// Animator, and the "bowl" clip brings the alpha up to 1.
Image* BowlFill(const char* name, SceneObject* parent, Color color) {
  Image* fill = gb::kit::Picture(name, parent, {0, 110}, {380, 150}, Color(1, 1, 1, 0),
                                 kit::CircleSprite(76, 30, color));
  fill->raycastTarget = false;
  fill->gameObject()->AddComponent<Animator>()->controller = BowlFillController();
  return fill;
}

// The salt shaker's mill arm (turning about the shaker's centre, its tip carrying the collider),
// its grinding picture and the ring of eight stars round it.
void SaltMill(SceneObject* slot, SaltAndPepperController* sapc) {
  // Shared by the arm's collider offset and the stars' circle, so the tip sweeps through the star
  // centres. The two must change together.
  constexpr float kRadius = 220;
  Image* arm = gb::kit::Picture("mill", slot, {0, 0}, {260, 44}, Color::white(),
                                kit::RoundedBoxSprite(52, 10, 4, kit::kDark));
  // The pivot at the middle of the left edge puts the turning point on the slot's centre. The arm
  // then reaches 260 units outwards, instead of 130 to either side.
  arm->rectTransform()->SetPivot({0, 0.5f});
  auto* body = arm->gameObject()->AddComponent<Rigidbody2D>();
  // Kinematic, so gravity and forces leave the arm alone and its angle is set by code.
  body->bodyType = RigidbodyType2D::Kinematic;
  auto* tip = arm->gameObject()->AddComponent<BoxCollider2D>();
  tip->size = {50, 50};
  // Measured from the pivot: the 50-unit box covers 195 to 245 along the arm, just inside its
  // 260-unit length.
  tip->offset = {kRadius, 0};
  tip->isTrigger = true;
  auto* mill = arm->gameObject()->AddComponent<MillLunch>();
  // A child of the slot and not of the arm, so it stays below the shaker while the arm turns.
  Image* grinding = gb::kit::Picture("MillAnimation", slot, {0, -150}, {120, 60}, Color::white(),
                                     kit::CircleSprite(24, 12, Color(0.95f, 0.95f, 0.95f, 1)));
  grinding->raycastTarget = false;
  grinding->SetEnabled(false);
  auto* grindAnimator = grinding->gameObject()->AddComponent<Animator>();
  grindAnimator->controller = GrindController();
  // Picture, Animator and AudioSource are each disabled as components while their object stays
  // active. Starting the grinding therefore means enabling all three, not activating the object.
  grindAnimator->SetEnabled(false);
  AudioSource* grindSound = grinding->gameObject()->AddComponent<AudioSource>();
  grindSound->clip = AudioClip::Create("grind", 1);
  grindSound->SetEnabled(false);
  mill->forAnimation = grinding->gameObject();
  sapc->mill = arm->gameObject();
  for (int k = 0; k < 8; ++k) {
    // The half step keeps the arm's resting angle of 0 free: star 0 sits at about (203, 84) and
    // star 7 at (203, -84), so their 50-unit boxes stay clear of the tip's box, which spans y -25
    // to 25.
    const float a = 0.3926991f + 0.7853982f * static_cast<float>(k);  // 22.5° + k × 45°
    Image* star = gb::kit::Picture("Star" + std::to_string(k), slot,
                                   {kRadius * std::cos(a), kRadius * std::sin(a)}, {56, 56},
                                   Color::white(), kit::CircleSprite(16, 16, kit::kCheese));
    star->raycastTarget = false;
    // Just the picture is off; the object and its trigger box remain active, so an unlit star can
    // still be touched by the tip.
    star->SetEnabled(false);
    star->gameObject()->SetTag("salt_pepper");
    kit::TriggerBox(star->gameObject(), {50, 50});
    star->gameObject()->AddComponent<SaltPepperCollider>();
  }
}

// Builds the table side and stores in the controller the objects it works with. It must run before
// the buttons are made, as they use c->MakeSauce as their parent.
void TablePanel(SauceSceneCotroller* c, SceneObject* canvas) {
  SceneObject* panel = gb::kit::StretchedRect("MakeSauce", canvas);
  c->MakeSauce = panel;
  Image* bowl = kit::TableAndBowl(panel);
  kit::Marker("Rim", bowl->gameObject(), {0, 0});
  // Where salt and pepper are ground: above the bowl.
  kit::Marker("GrindPlace", bowl->gameObject(), {0, 330});
  c->bowl = bowl->gameObject();
  Image* contents = gb::kit::Picture("imageAfterIngridientsInBowl", panel, {0, 110}, {420, 180},
                                     Color(1, 1, 1, 0.3f), kit::CircleSprite(84, 40, kSauce));
  contents->raycastTarget = false;
  // Disables the Image alone, so the controller's reference leads to an active object whose
  // picture can simply be enabled.
  contents->SetEnabled(false);
  c->imageAfterIngridientsInBowl = contents;
  BowlPieces("TomatosInBowl", panel, kit::kTomato, 8);
  BowlPieces("GarlicsInBowl", panel, Color(0.95f, 0.93f, 0.85f, 1), 5);
  BowlFill("OilInBowl", panel, Color(0.9f, 0.8f, 0.2f, 1));
  BowlFill("OreganoInBowl", panel, Color(0.35f, 0.55f, 0.25f, 1));
  // Reaches 240 units to each side and from y -30 to 230, so it encloses the 420 by 180 filling
  // area centred at y 110 with some margin for a drop.
  SceneObject* region = gb::kit::UIRect("FillRegion", panel, {0, 100}, {480, 260});
  region->SetTag("fillRegion");
  kit::TriggerBox(region, {480, 260});
  c->fillPointAnimations = kit::Marker("fillPointAnimations", panel, {0, 460});
  c->fillPoint = kit::Marker("fillPoint", panel, {0, 120});

  // The recipe's slots on the table, each with its label.
  struct SlotData {
    const char* name;
    bool water;
    bool saltOrPepper;
  };
  const SlotData slots[] = {{"tomato", false, false},
                            {"garlic", false, false},
                            {"Oil", true, false},
                            {"oregano", false, false},
                            {"salt", false, true}};
  // One x for each entry of slots, in the same order; a new ingredient needs both arrays and the
  // loop bound extended. The step of 216 leaves 6 units between the 210-wide labels.
  const float xs[] = {-432, -216, 0, 216, 432};
  for (int k = 0; k < 5; ++k) {
    SceneObject* label =
        gb::kit::UIRect("IngredientLabel" + std::to_string(k), panel, {xs[k], -820}, {210, 70});
    gb::kit::Label("Text", label, {0, 0}, {210, 70}, "", 40)->color = kit::kCream;
    SceneObject* o = kit::IngredientSlot(slots[k].name, panel, {xs[k], -620}, label);
    // Relies on IngredientSlot having put the drag controller on the object; the table's flags are
    // then copied to it.
    auto* drag = o->GetComponent<IngridientDragController>();
    drag->water = slots[k].water;
    drag->salt_or_pepper = slots[k].saltOrPepper;
    if (slots[k].saltOrPepper) {
      auto* sapc = o->AddComponent<SaltAndPepperController>();
      sapc->circleTimes = 2;
      SaltMill(o, sapc);
    } else {
      // Child 1 is shown when the cutting is finished.
      kit::Marker("Whole", o, {0, 0});
      // Created right after "Whole", since the order of creation decides the child index that the
      // note above depends on.
      Image* cut = gb::kit::Picture("Cutted", o, {0, -70}, {150, 60}, Color::white(),
                                    kit::RoundedBoxSprite(30, 12, 5, kit::kCream));
      cut->raycastTarget = false;
      cut->gameObject()->SetActive(false);
    }
    // Slot and label are appended in the same pass, so one index finds both: 0 is tomato and 4 is
    // salt.
    c->ingridientsOnTable.push_back(o);
    c->labelNames.push_back(label);
  }

  SceneObject* ladle = kit::LadleTool(panel, {400, 340});
  if (auto* tool = ladle->GetComponent<Ladle>()) {
    // Emptied first, so the three sauce pictures replace whatever LadleTool put in the list. They
    // have the 84 by 40 size of the filling picture.
    tool->ingridientsWhenMixing.clear();
    for (Color color : {kSauce, Color(0.85f, 0.25f, 0.12f, 1), Color(0.72f, 0.14f, 0.1f, 1)})
      tool->ingridientsWhenMixing.push_back(kit::CircleSprite(84, 40, color));
  }
  c->ladle = ladle;
  Slider* mixing = kit::ProgressBar("slider", panel, {0, 540}, {700, 60}, kit::kTomato);
  mixing->gameObject()->SetActive(false);
  c->slider = mixing;

  // Starts on the tomato slot, at the same coordinates as in the loop above.
  Image* hint = kit::Hand("Tutorial", panel, {xs[0], -620});
  hint->SetEnabled(false);
  hint->gameObject()->AddComponent<IngridientTutorial>();
  c->Tutorial = hint->gameObject();
  SceneObject* ladleFrame = kit::LadleHint(panel);
  // The controller gets the frame's first child, not the frame itself.
  c->ladleTutorial = ladleFrame->GetChild(0);
}

void CuttingPanel(SauceSceneCotroller* c, SceneObject* canvas) {
  SceneObject* panel = gb::kit::StretchedRect("PanelCut", canvas);
  panel->AddComponent<ObjForCutting>();
  c->cuttingPanel = panel;
  // Ends 450 units left of the centre, so the holder at x -576 starts new pieces outside the
  // board.
  Image* board = kit::Panel("Board", panel, {0, 0}, {900, 900}, Color(0.85f, 0.68f, 0.45f, 1));
  board->raycastTarget = false;
  board->gameObject()->SetTag("forCut");
  // New pieces start left of the board, at (-3, 1) in the world.
  c->CuttingObjHolder = kit::Marker("CuttingObjHolder", panel, {-576, 192});

  // The blade is a child at (0, 0) of this marker, so the marker keeps the resting place while the
  // blade moves, and local zero brings it back.
  SceneObject* start = kit::Marker("KnifeStart", panel, {400, -620});
  Image* blade = gb::kit::Picture("Knife", start, {0, 0}, {70, 320}, Color::white(),
                                  kit::RoundedBoxSprite(14, 64, 5, Color(0.8f, 0.82f, 0.86f, 1)));
  kit::TriggerBox(blade->gameObject(), {60, 60});
  AudioSource* chop = blade->gameObject()->AddComponent<AudioSource>();
  chop->clip = AudioClip::Create("chop", 1);
  // Keeps the chop from sounding as soon as the scene starts.
  chop->playOnAwake = false;
  auto* knife = blade->gameObject()->AddComponent<Knife>();
  c->knife = blade->gameObject();

  Image* hand = kit::Hand("CutTutorial", panel, {0, 300});
  hand->SetEnabled(false);
  auto* cutHint = hand->gameObject()->AddComponent<CuttingTutorial>();
  cutHint->image = hand;
  // Same point as the hand's own start, but a separate object, so the place is still known once
  // the hand has moved.
  cutHint->startPoint = kit::Marker("CutHintRest", panel, {0, 300});
  c->CutTutorial = hand->gameObject();
  knife->TutorialCut = hand->gameObject();
}

}  // namespace

// Creates the shell first, then the controller on the camera, then the two panels that fill in the
// controller's fields, and last the buttons.
void BuildMakeSauce() {
  kit::Shell shell = kit::SceneShell(Color(0.93f, 0.85f, 0.75f, 1));
  auto* controller = shell.camera->AddComponent<SauceSceneCotroller>();
  controller->sauces = SaucesAsset();
  SceneObject* canvas = shell.canvas;
  kit::Marker("topy", canvas, {0, 620});
  kit::Marker("topy2", canvas, {0, 700});
  TablePanel(controller, canvas);
  CuttingPanel(controller, canvas);
  Button* finished =
      kit::RoundButton("forwardBtnFinishedSauce", controller->MakeSauce.get(), {380, 660},
                       {240, 130}, kit::kBasil, "下一步", shell.menus->gameObject(), "GoToNext");
  // Inactive from the start; the controller holds the object so that it can be shown later.
  finished->gameObject()->SetActive(false);
  controller->forwardBtnFinishedSauce = finished->gameObject();
  // The handler is named by a string and sent to the camera object, where the controller was
  // added; the name must match there.
  kit::RoundButton("backBtn", controller->MakeSauce.get(), {-380, 660}, {240, 130}, kit::kDark,
                   "返回", shell.camera, "GoBackOnDoughStretchScene");
  kit::StepFrame(shell);
  // Comes after all other building here, so that the pop-ups end up as the last child of their
  // parent.
  shell.popUps->transform().SetAsLastSibling();
}

}  // namespace pizza
