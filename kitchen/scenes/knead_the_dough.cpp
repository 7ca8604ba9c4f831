// "KneadTheDough": rub the dough with the hands (drag them onto it and keep them there) until its
// 2-second kneading animation has played through.
#include "kitchen/scenes/kitchen_scenes.h"

#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/image.h"
#include "kitchen/mini_games/dough.h"
#include "kitchen/mini_games/dragable_item.h"
#include "kitchen/mini_games/mini_game_kneading_the_dough_manager.h"
#include "kitchen/mini_games/tutorial_kneading_the_dough.h"
#include "kitchen/scenes/kitchen_scene_kit.h"

namespace kitchen {

using namespace gb;
namespace {

// The peaks keep the dough's area nearly even, so it seems to change shape and not size: 1.25 x
// 0.8 = 1 at 0.5 s, 0.85 x 1.15 = 0.98 at 1 s and 1.2 x 0.85 = 1.02 at 1.5 s.
std::shared_ptr<AnimatorController> DoughController() {
  // The lambda runs on the first call only. Later builds of the scene get the same controller, so
  // a change made to it through one dough would show in the others.
  static std::shared_ptr<AnimatorController> controller = [] {
    // Scrubbed by the kneading progress: the dough squashes and stretches twice and ends round.
    auto kneading = AnimationClipBuilder("Kneading", 2)
                        .Scale({{0, {1, 1, 1}},
                                {0.5f, {1.25f, 0.8f, 1}},
                                {1, {0.85f, 1.15f, 1}},
                                {1.5f, {1.2f, 0.85f, 1}},
                                {2, {1, 1, 1}}})
                        .ColorKeys({{0, {0.95f, 0.9f, 0.75f, 1}}, {2, {1, 0.97f, 0.9f, 1}}})
                        .Build();
    return AnimatorControllerBuilder("Dough").State("Kneading", kneading).Build();
  }();
  return controller;
}

}  // namespace

void BuildKneadTheDough() {
  kit::Frame f = kit::BeginPhaseScene("揉面团", {0.93f, 0.9f, 0.84f, 1});
  kit::Panel("Board", f.canvas, {0, -150}, {900, 900}, kit::kWood);
  Image* dough = gb::kit::Picture("Dough", f.canvas, {0, -100}, {440, 340}, {0.95f, 0.9f, 0.75f, 1},
                                  PlaceholderArt::CircleSprite(110, 85, {1, 1, 1, 1}));
  // The picture takes no presses itself; the dough notices the hands through its trigger collider.
  dough->raycastTarget = false;
  SceneObject* d = dough->gameObject();
  d->AddComponent<Animator>()->controller = DoughController();
  auto* trigger = d->AddComponent<BoxCollider2D>();
  // Same size as the picture, so the corners of the box count as dough although the oval doesn't
  // reach them.
  trigger->size = {440, 340};
  trigger->isTrigger = true;
  d->AddComponent<Dough>();

  Image* hands =
      gb::kit::Picture("Hands", f.canvas, {0, -460}, {220, 160}, {1, 1, 1, 1},
                       PlaceholderArt::RoundedBoxSprite(55, 40, 12, {0.98f, 0.8f, 0.65f, 1}));
  kit::Text("Label", hands->gameObject(), {0, 0}, {220, 160}, "手", 64);
  // Smaller than the 220 x 160 picture by 20 units on each side, so the hands visibly overlap the
  // dough before the colliders meet. At the start they are apart: this box's top is at -460 + 60 =
  // -400 and the dough's bottom at -100 - 170 = -270.
  hands->gameObject()->AddComponent<BoxCollider2D>()->size = {180, 120};
  hands->gameObject()->AddComponent<DragableItem>();

  SceneObject::Create("MiniGameManager")->AddComponent<MiniGameKneadingTheDoughManager>();
  SceneObject::Create("Help")->AddComponent<TutorialKneadingTheDough>();
  kit::EndPhaseScene(f, "PopUpTutorialKneadingTheDough", "把手拖到面团上\n按住揉面!");
}

}  // namespace kitchen
