/*
 * Builds the parts the bowl scenes have in common: the table and bowl, the ingredient slots, the
 * ladle and its hint. Each function creates its objects under the given parent and returns the
 * main one for the caller to place or wire further. Two animator controllers, one for pouring and
 * one for the stirring hint, are built on first use and then shared. Their clips call methods by
 * event name and move a child by its name, so those names must stay in step with the components
 * and objects made here.
 */
#include "pizza/scenes/bowl_kit.h"

#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/audio/audio_source.h"
#include "engine/kit/scene_kit.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/image.h"
#include "pizza/scenes/pizza_scene_kit.h"
#include "pizza/steps/ingridient_drag_controller.h"
#include "pizza/steps/ladle.h"
#include "pizza/steps/ladle_tutorial.h"

namespace pizza::kit {

using namespace gb;

namespace {

// The pour of an ingredient: it tips over the bowl; `goBack` comes last.
std::shared_ptr<AnimatorController> PourController() {
  static Static<std::shared_ptr<AnimatorController>> controller;
  if (!controller.get()) {
    // Builds a one-second pour in which only the event at 0.6 differs. The slot is tipped by 70
    // degrees from 0.3 to 0.8, so the three fill events at 0.4, 0.5 and 0.6 fall while it is
    // tipped. The sound stops as it starts to turn upright, and goBack waits until the rotation is
    // 0 again.
    auto pour = [](const char* name, const char* fill) {
      return AnimationClipBuilder(name, 1)
          .RotationZ({{0, 0}, {0.3f, 70}, {0.8f, 70}, {1, 0}})
          .Event(0.1f, "startSound")
          .Event(0.4f, "fillBowl")
          .Event(0.5f, "fillBowlWithTomatosOrGarlic")
          .Event(0.6f, fill)
          .Event(0.8f, "stopSound")
          .Event(1, "goBack")
          .Build();
    };
    // "action" pours with fillWithOil and "oregano" with fillWithOregano; "Idle" has no clip, so
    // the slot rests there.
    controller = AnimatorControllerBuilder("Pour")
                     .State("Idle")
                     .State("action", pour("action", "fillWithOil"))
                     .State("oregano", pour("oregano", "fillWithOregano"))
                     .Build();
  }
  return controller.get();
}

// The ladle hint's stirring; its end sends the hand back to wait again.
std::shared_ptr<AnimatorController> StirHintController() {
  static Static<std::shared_ptr<AnimatorController>> controller;
  if (!controller.get()) {
    auto entry = AnimationClipBuilder("entry", 1).Loop().Build();
    // The path moves the child named "Swirl", not the hand itself, so LadleHint has to use that
    // name. It ends where it began, at (0, 0, 0), so a repeat shows no jump.
    auto stir = AnimationClipBuilder("ladleMixing", 2)
                    .Position({{0, {0, 0, 0}},
                               {0.5f, {60, -30, 0}},
                               {1, {0, -60, 0}},
                               {1.5f, {-60, -30, 0}},
                               {2, {0, 0, 0}}},
                              "Swirl")
                    .Event(2, "goBackAndWait7Sec")
                    .Build();
    controller = AnimatorControllerBuilder("LadleHint")
                     .State("entry", entry)
                     .State("ladleMixing", stir)
                     .Build();
  }
  return controller.get();
}

}  // namespace

Image* TableAndBowl(SceneObject* panel) {
  Panel("Table", panel, {0, -720}, {1080, 500}, kWood)->raycastTarget = false;
  Image* bowl = gb::kit::Picture("Bowl", panel, {0, 60}, {620, 380}, Color::white(),
                                 CircleSprite(124, 76, Color(0.55f, 0.7f, 0.85f, 1)));
  bowl->raycastTarget = false;
  bowl->gameObject()->SetTag("bowl");
  // The box is smaller than the 620 by 380 picture, by 30 units at the left and right and 40 at
  // the top and bottom, so touching the bowl's outer edge does not count.
  TriggerBox(bowl->gameObject(), {560, 300}, false);
  return bowl;
}

Image* Hand(const std::string& name, SceneObject* parent, Vector2 pos) {
  Image* hand = gb::kit::Picture(name, parent, pos, {110, 150}, Color::white(), HandSprite());
  // The hand lies over things the player should touch, so it must not catch the taps itself.
  hand->raycastTarget = false;
  return hand;
}

SceneObject* IngredientSlot(const std::string& name, SceneObject* parent, Vector2 pos,
                            SceneObject* label) {
  Image* slot = gb::kit::Picture(name, parent, pos, {180, 230}, Color::white());
  SceneObject* o = slot->gameObject();
  // Animator, pour sound, trigger box and drag controller share one object, and the clip's events
  // include the start and stop of the sound.
  o->AddComponent<Animator>()->controller = PourController();
  AudioSource* pour = o->AddComponent<AudioSource>();
  pour->clip = AudioClip::Create("pour", 1);
  // Without this the pour would sound as soon as the scene opens.
  pour->playOnAwake = false;
  TriggerBox(o, {160, 200});
  auto* drag = o->AddComponent<IngridientDragController>();
  drag->labelName = label;
  return o;
}

SceneObject* LadleTool(SceneObject* parent, Vector2 pos) {
  // The ladle: its tip carries the collider.
  Image* ladle = gb::kit::Picture("ladle", parent, pos, {110, 440}, Color::white(),
                                  PlaceholderArt::PolygonSprite(22, 88,
                                                                {{0.4f, 0.25f},
                                                                 {0.6f, 0.25f},
                                                                 {0.6f, 1},
                                                                 {0.4f, 1},
                                                                 {0.4f, 0.25f},
                                                                 {0.05f, 0.2f},
                                                                 {0.0f, 0.08f},
                                                                 {0.5f, 0},
                                                                 {1, 0.08f},
                                                                 {0.95f, 0.2f}},
                                                                Color(0.75f, 0.55f, 0.35f, 1)));
  // The picture reaches from -220 to 220 in height. A box 120 high with its centre at -160 covers
  // -220 to -100, which is the broad end, so the handle touches nothing.
  auto* ladleBox = ladle->gameObject()->AddComponent<BoxCollider2D>();
  ladleBox->size = {100, 120};
  ladleBox->offset = {0, -160};
  ladleBox->isTrigger = true;
  AudioSource* stir = ladle->gameObject()->AddComponent<AudioSource>();
  stir->clip = AudioClip::Create("stir", 1);
  stir->loop = true;
  // The looping stir sound stays silent while its source is disabled.
  stir->SetEnabled(false);
  auto* ladleTool = ladle->gameObject()->AddComponent<Ladle>();
  // Adds three pictures in this order, and the ladle refers to them by their place in the list.
  for (Color color :
       {Color(0.95f, 0.92f, 0.85f, 1), Color(0.9f, 0.85f, 0.7f, 1), Color(0.97f, 0.9f, 0.75f, 1)})
    ladleTool->ingridientsWhenMixing.push_back(CircleSprite(84, 40, color));
  return ladle->gameObject();
}

SceneObject* LadleHint(SceneObject* parent) {
  SceneObject* ladleFrame = gb::kit::UIRect("LadleTutorialPanel", parent, {0, 0}, {1080, 1920});
  Image* ladleHand = Hand("LadleTutorial", ladleFrame, {150, -200});
  // The name must be "Swirl", as the stirring clip looks the child up by it.
  Image* swirl = gb::kit::Picture("Swirl", ladleHand->gameObject(), {0, 0}, {140, 140},
                                  Color::white(), RingSprite(48, 48, 5, kCream));
  swirl->raycastTarget = false;
  swirl->gameObject()->SetActive(false);
  ladleHand->gameObject()->AddComponent<Animator>()->controller = StirHintController();
  auto* ladleHint = ladleHand->gameObject()->AddComponent<pizza::LadleTutorial>();
  // The first point equals the hand's starting place (150, -200), so the hint begins without a
  // jump. The second lies up and to the right of it.
  ladleHint->points = {Marker("LadleHintStart", ladleFrame, {150, -200}),
                       Marker("LadleHintEnd", ladleFrame, {400, 180})};
  // The frame is switched off with everything in it and returned, so the caller can show the hint
  // when it is needed.
  ladleFrame->SetActive(false);
  return ladleFrame;
}

}  // namespace pizza::kit
