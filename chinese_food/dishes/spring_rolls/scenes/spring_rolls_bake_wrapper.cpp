// "SpringRollsBakeWrapper": the batter bowl at the top left, the pan on the stove in the middle,
// the ladle that flies in from the right, the spatula that turns about the pan's centre.
#include "chinese_food/dishes/spring_rolls/spring_rolls_bake_wrapper.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/dishes/spring_rolls/spatula.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace wok {

namespace {

const gb::Color kBatter{0.97f, 0.93f, 0.8f, 1};
// The pan, the spatula's pivot and the circle hint all use this point. If the pivot moved off it,
// the sweep of the spatula would no longer line up with the radial fill of the wrappers.
const gb::Vector2 kPan{0, -250};

// A wrapper picture over the pan, drawn as much as the spatula has swept (clockwise from the top).
gb::Image* Wrapper(const std::string& name, gb::SceneObject* parent, float size, gb::Color c) {
  // The batter colour goes into the sprite and the tint stays white, because the controller later
  // fades the raw wrapper by running its tint between white and clear.
  gb::Image* img = gb::kit::Picture(name, parent, {0, 0}, {size, size}, gb::Color::white());
  img->sprite = kit::CircleArt(static_cast<int>(size), static_cast<int>(size), c);
  // The fill has to start at the top and run clockwise to agree with Spatula, which sets it to 1 -
  // angle / 360: at 180 degrees the spatula points down and the right half is drawn.
  img->type = gb::Image::Type::Filled;
  img->fillMethod = gb::Image::FillMethod::Radial360;
  img->fillOrigin = gb::Image::Origin360Top;
  img->fillClockwise = true;
  img->raycastTarget = false;
  return img;
}

}  // namespace

void BuildSpringRollsBakeWrapper() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  // The controller sits on the main camera because the spatula sends its "NextPhase" message
  // there.
  auto* ctl = cam->AddComponent<SpringRollsBakeWrapper>();
  DishScreen s = MakeDishScreen(ctl, kCream);

  gb::SceneObject* bg =
      Prop("Background", s.kitchen, {0, -250}, {1080, 1420}, {0.9f, 0.84f, 0.74f, 1})->gameObject();
  // Despite its name, the "ChangeAngle" clip only darkens the background over half a second.
  ctl->animBG =
      States(bg, {{"Idle", nullptr},
                  {"ChangeAngle",
                   gb::AnimationClipBuilder("ChangeAngle", 0.5f)
                       .ColorKeys({{0, {0.9f, 0.84f, 0.74f, 1}}, {0.5f, {0.82f, 0.76f, 0.68f, 1}}})
                       .Build()}});
  Prop("Stove", s.kitchen, {0, -300}, {900, 900}, {0.25f, 0.25f, 0.28f, 1});
  gb::SceneObject* pan =
      Prop("Pan", s.kitchen, kPan, {760, 760}, {0.15f, 0.15f, 0.17f, 1}, true)->gameObject();
  Prop("PanHandle", s.kitchen, {0, -700}, {110, 200}, {0.15f, 0.15f, 0.17f, 1});
  // A child of the pan, so it stays at its centre; the controller makes it the ladle's target once
  // the batter is scooped.
  ctl->StoveEndPoint = &Marker("StoveEndPoint", pan, {0, 0})->transform();

  // The batter, then the two wrappers that the spatula spreads, then the baked one.
  gb::SceneObject* wrappers = gb::kit::UIRect("Wrappers", pan, {0, 0}, {700, 700});
  ctl->imgDough = Prop("PouredBatter", wrappers, {0, 0}, {220, 220}, kBatter, true);
  gb::Image* first = Wrapper("Wrapper1", wrappers, 440, kBatter);
  gb::Image* second = Wrapper("Wrapper2", wrappers, 680, kBatter);
  // Both start hidden: Spatula::Init shows the first, and the end of the first circle swaps it for
  // the second.
  first->gameObject()->SetActive(false);
  second->gameObject()->SetActive(false);
  // The larger wrapper is what remains on the pan after both circles, so it is the one to fade
  // when the baked one appears. Both are 680 wide, which keeps the outline the same.
  ctl->imgWrapperRaw = second;
  ctl->imgWrapperBaked =
      Prop("WrapperBaked", wrappers, {0, 0}, {680, 680}, gb::Color::white(), true);
  ctl->imgWrapperBaked->sprite = CircleArt(680, 680, {0.96f, 0.82f, 0.52f, 1});
  ctl->imgWrapperBaked->gameObject()->SetActive(false);

  // The bowl of batter and the ladle.
  gb::SceneObject* bowl =
      Prop("Bowl", s.kitchen, {-300, 480}, {420, 280}, {0.85f, 0.9f, 0.95f, 1}, true)->gameObject();
  gb::SceneObject* batter = Prop("Batter", bowl, {0, 20}, {340, 190}, kBatter, true)->gameObject();
  // At x 900 the ladle waits beyond the background's right edge (540) until the controller flies
  // it to LadleEndPosition.
  gb::SceneObject* ladle =
      Prop("Ladle", s.kitchen, {900, 480}, {170, 130}, {0.7f, 0.7f, 0.74f, 1}, true)->gameObject();
  Prop("LadleHandle", ladle, {150, 120}, {60, 300}, {0.6f, 0.6f, 0.64f, 1})
      ->transform()
      .SetLocalEulerAngles({0, 0, 40});
  gb::Image* scooped = Prop("LadleBatter", ladle, {0, 0}, {130, 90}, kBatter, true);
  // Starts clear because the "Ladle" clip raises this alpha from 0 to 1 and "Ladle2" takes it back
  // to 0.
  scooped->color = {1, 1, 1, 0};
  // Number 1 ties the ladle to the gate DragItem::OneItemEnabledNo, which the controller holds at
  // 0 until the opening.
  DragItem* d = Draggable(ladle, "Ladle", 1, {batter}, {0, 0});
  // "Ladle" dips by 20 degrees and comes back level, while "Ladle2" tips to -70 and stays there;
  // the controller flies the ladle away afterwards and hides it.
  d->animator = States(ladle, {{"Idle", nullptr},
                               {"Ladle", gb::AnimationClipBuilder("Ladle", 1.2f)
                                             .Alpha({{0, 0}, {1.2f, 1}}, "LadleBatter")
                                             .RotationZ({{0, 0}, {0.6f, -20}, {1.2f, 0}})
                                             .Build()},
                               {"Ladle2", gb::AnimationClipBuilder("Ladle2", 1.2f)
                                              .RotationZ({{0, 0}, {0.5f, -70}, {1.2f, -70}})
                                              .Alpha({{0, 1}, {1.2f, 0}}, "LadleBatter")
                                              .Build()}});
  ctl->Ladle = &ladle->transform();
  ctl->LadleEndPosition = &Marker("LadleEndPosition", s.kitchen, {300, 480})->transform();

  // The spatula turns about its pivot, the pan's centre; it rests pointing up, 5 degrees left.
  gb::SceneObject* pivot = gb::kit::UIRect("Spatula", s.kitchen, kPan, {10, 10});
  // Clockwise turning lowers the angle, so 355 leaves nearly a full turn before the first pass
  // through 0. Starting at 5 instead would count a circle after about ten degrees.
  pivot->transform().SetLocalEulerAngles({0, 0, 355});
  // The blade spans 50 to 350 from the pivot, just past the 340 radius of the larger wrapper.
  Prop("SpatulaBlade", pivot, {0, 200}, {120, 300}, {0.78f, 0.78f, 0.8f, 1});
  Prop("SpatulaHandle", pivot, {0, 420}, {50, 160}, {0.45f, 0.28f, 0.15f, 1});
  auto* sp = pivot->AddComponent<Spatula>();
  // The order matters: Spatula uses its circle counter as the index, so 1 and 2 must be the first
  // and second wrapper, and 0 the poured batter that it hides after the first circle.
  sp->imgWrappers = {ctl->imgDough, first, second};
  sp->imgSpatulaDough = Prop("SpatulaDough", pivot, {0, 90}, {130, 60}, kBatter, true);
  sp->imgSpatulaDough->raycastTarget = false;
  ctl->spatula = sp;

  // The circle hint round the pan.
  gb::Image* circle = Prop("CircleHint", s.kitchen, kPan, {820, 820}, {1, 1, 1, 0}, true);
  circle->raycastTarget = false;
  // The pulse begins and ends at alpha 0.1, so the loop shows no jump. There is no idle state; the
  // controller keeps the object inactive until the hint is wanted.
  ctl->animTutorialRotation =
      States(circle->gameObject(),
             {{"ShowCircle",
               gb::AnimationClipBuilder("ShowCircle", 2)
                   .Loop()
                   .ColorKeys({{0, {1, 1, 1, 0.1f}}, {1, {1, 1, 1, 0.45f}}, {2, {1, 1, 1, 0.1f}}})
                   .Build()},
              {"HideCircle", gb::AnimationClipBuilder("HideCircle", 0.5f)
                                 .ColorKeys({{0, {1, 1, 1, 0.45f}}, {0.5f, {1, 1, 1, 0}}})
                                 .Build()}});

  // Hint 0: from the ladle through the bowl to the pan.
  TutorialHand(s, {{{300, 480}, {0, -250}}, {{-300, 480}, {-300, 480}}});
}

}  // namespace wok
