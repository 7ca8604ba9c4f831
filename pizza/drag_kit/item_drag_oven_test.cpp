/*
 * Plays the drag kit with simulated finger gestures in a loaded scene and checks items, targets,
 * borders and effects. Each test gets its own world through the fixture and uses either items
 * placed in the scene or ones built with `NewItem` and `NewTarget`. Built items run a frame before
 * they are dragged, and `Initialize` follows that frame. Results are read from the components and
 * from the log, where lines such as "begin ItemEnter" are counted to show how often an event was
 * raised.
 */
#include "pizza/drag_kit/item_drag_oven.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "pizza/drag_kit/basic_effects_other.h"
#include "pizza/drag_kit/target_condition_base_oven.h"
#include "pizza/testing/pizza_world.h"

namespace pizza {

using namespace gb;
namespace {

using Timed = TargetCondition_FinishAfterPeriodOfTime_oven;

// Holds the world and the canvas under which the helpers create their objects, so that positions
// passed to them are local to the canvas.
struct DragKit : ::testing::Test {
  testing::PizzaWorld world;
  SceneObject* canvas = nullptr;

  // The world has to be entered before the scene is loaded, and a frame runs before the canvas is
  // looked up.
  void SetUp() override {
    world.Enter();
    world.Load("DragKitFixture_oven");
    world.app.Frames(1);
    canvas = SceneObject::Find("Canvas");
  }
  // Common base of items and targets. The collider, 140 wide, is a little smaller than the 160 of
  // the picture. Targets are triggers, items are not.
  SceneObject* Box(const std::string& name, Vector2 pos, bool trigger) {
    SceneObject* o = SceneObject::Create(name, canvas);
    o->AddComponent<RectTransform>()->SetSizeDelta({160, 160});
    o->transform().localPosition = {pos.x, pos.y, 0};
    auto* zone = o->AddComponent<BoxCollider2D>();
    zone->size = {140, 140};
    zone->isTrigger = trigger;
    return o;
  }
  // An item of the test at `pos`, with its effects, started.
  ItemDrag_oven* NewItem(const std::string& name, Vector2 pos) {
    SceneObject* o = Box(name, pos, false);
    o->AddComponent<Image>();
    // A kinematic body is not pulled by gravity, so the item moves only when the kit moves it.
    o->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    o->AddComponent<BasicEffects_Other>();
    return o->AddComponent<ItemDrag_oven>();
  }
  // Kind and period are set before the next frame runs. The target is appended to the item's list,
  // so the order of the calls gives the index, and every call raises the count that the progress
  // bar divides by.
  Timed* NewTarget(ItemDrag_oven* item, const std::string& name, Vector2 pos,
                   EEffectTriggerEnum_oven kind, float period) {
    auto* t = Box(name, pos, true)->AddComponent<Timed>();
    t->effectTriggerEnum = kind;
    t->periodOfTime = period;
    item->targets.push_back(Ref<Collider2D>(t->GetComponent<Collider2D>()));
    return t;
  }
  Vector2 At(const std::string& path) { return world.PointOf(path); }
  // Down on `from`, one move a frame to `to` for `moves` frames, still for `hold` frames, up.
  void Drag(const std::string& from, Vector2 to, int moves = 10, int hold = 1) {
    world.app.gestures().Drag(At(from), to, moves, 0, hold);
  }
  float Fill() { return world.On<Image>("ProgressFill")->fillAmount; }
  ItemDrag_oven* Item(const char* name) { return world.On<ItemDrag_oven>(name); }
};

// Covers the whole path of a single-target item: contact, finish, filling bar, return home and the
// refusal of a second drag.
TEST_F(DragKit, AnEnterTargetFinishesInTheContactAndTheBarFillsInSteps) {
  ItemDrag_oven* item = Item("ItemEnter");
  auto* target = world.On<Timed>("TargetEnter");
  EXPECT_FLOAT_EQ(target->periodOfTime, 0);  // forced for an on-enter target
  // Taken before the drag, to compare with the place the item returns to.
  const Vector3 home = item->transform().localPosition;
  Drag("ItemEnter", At("TargetEnter"), 10, 1);
  EXPECT_TRUE(world.app.Logged("begin ItemEnter"));
  EXPECT_TRUE(world.app.Logged("enter TargetEnter"));
  EXPECT_TRUE(world.app.Logged("Item is done: ItemEnter"));
  EXPECT_TRUE(item->itemFinished);
  // Still true because `itemDone` has not been raised yet; it turns false together with the "done"
  // line below.
  EXPECT_TRUE(item->itemDoneCalled);
  EXPECT_FALSE(item->isDraggable);
  EXPECT_TRUE(world.Shown("Canvas/ItemEnter/Check"));
  EXPECT_FALSE(target->GetComponent<Collider2D>()->enabled());
  // Finishing raised the end once; lifting the finger did not again.
  EXPECT_EQ(world.app.LogCount("end ItemEnter"), 1);
  // The bar grows by 0.02 per fixed update, so right after the drag it has begun but is far from
  // full.
  EXPECT_GT(Fill(), 0);
  EXPECT_LT(Fill(), 0.2f);
  // Long enough for about 50 steps of the bar, for the delayed `itemDone` and for the glide home.
  world.app.Run(1.1f);
  EXPECT_FLOAT_EQ(Fill(), 1);
  EXPECT_TRUE(world.app.Logged("done ItemEnter"));
  EXPECT_FALSE(item->itemDoneCalled);
  EXPECT_TRUE(world.app.Logged("uso u BackToStartPosition: "));
  EXPECT_EQ(item->transform().localPosition, home);
  // A finished item held again neither moves nor raises events.
  Drag("ItemEnter", At("TargetEnter"), 5, 1);
  EXPECT_EQ(world.app.LogCount("begin ItemEnter"), 1);
  EXPECT_EQ(item->transform().localPosition, home);
}

// Shows that contact time survives leaving the target, and that only the reset takes it back to
// zero.
TEST_F(DragKit, AStayTargetAddsUpItsTimeAndPlaysAgainAfterTheReset) {
  ItemDrag_oven* item = Item("ItemStay");
  auto* target = world.On<Timed>("TargetStay");
  int ticks = 0;
  target->event_targetCondition.AddListener([&] { ++ticks; });
  // A hold of 30 frames is too short to finish this target, though it ticks on nearly all of them.
  Drag("ItemStay", At("TargetStay"), 10, 30);
  EXPECT_FALSE(target->targetDone);
  EXPECT_GT(ticks, 20);
  world.app.Run(1);  // home again (the glide home also takes the depth of the drag back)
  EXPECT_TRUE(world.app.Logged("exit TargetStay"));
  // The item has left the target, yet the time gathered so far is kept for the next drag.
  EXPECT_GT(target->timer, 0.3f) << ticks;
  // This hold finishes the target together with the time kept from the first one.
  Drag("ItemStay", At("TargetStay"), 10, 60);
  EXPECT_TRUE(target->targetDone) << target->timer << " " << ticks;
  EXPECT_TRUE(world.app.Logged("Target done"));
  EXPECT_TRUE(item->itemFinished);
  world.app.Run(1);
  // The reset must undo everything the finish changed: the draggable flag, the finished flags, the
  // timer and the target's collider.
  ASSERT_TRUE(world.Tap("ResetStay"));
  EXPECT_TRUE(item->isDraggable);
  EXPECT_FALSE(item->itemFinished);
  EXPECT_FALSE(target->targetDone);
  EXPECT_FLOAT_EQ(target->timer, 0);
  EXPECT_TRUE(target->GetComponent<Collider2D>()->enabled());
  // Held longer than before, since the timer starts from zero again.
  Drag("ItemStay", At("TargetStay"), 10, 80);
  EXPECT_TRUE(target->targetDone);
  EXPECT_TRUE(item->itemFinished);
}

// Runs the same drag for each trigger kind and compares which of them finish. Rubbing appears
// twice, with a still and with a moving finger, because only movement should count for it.
TEST_F(DragKit, EachTriggerKindTicksItsOwnWay) {
  struct Case {
    EEffectTriggerEnum_oven kind;
    bool moveOnTarget;  // the finger keeps moving over the target
    bool done;
  };
  const Case cases[] = {
      {EEffectTriggerEnum_oven::OnTriggerEnter, false, true},
      {EEffectTriggerEnum_oven::OnTriggerStay, false, true},
      {EEffectTriggerEnum_oven::OnRub, false, false},  // a still finger never rubs
      {EEffectTriggerEnum_oven::OnRub, true, true},
      {EEffectTriggerEnum_oven::Never, true, false},
  };
  int k = 0;
  for (const Case& c : cases) {
    // A number in the names keeps the pairs apart, since `At` finds objects by name.
    const std::string n = std::to_string(k++);
    ItemDrag_oven* item = NewItem("Item" + n, {-300, -300});
    item->targetsToBeDone = 1;
    Timed* target = NewTarget(item, "Target" + n, {300, -300}, c.kind, 0.2f);
    int starts = 0;
    target->event_TargetTriggerEnter.AddListener([&] { ++starts; });
    world.app.Frames(1);
    item->Initialize();
    const Vector2 on = At("Target" + n);
    Gestures g = world.app.gestures();
    g.Down(At("Item" + n));
    g.MoveAlong(At("Item" + n), on, 10);
    if (c.moveOnTarget)
      for (int i = 0; i < 30; ++i) {
        // The side changes with every turn: at i = 0 the finger goes from -8 to +8, at i = 1 from
        // +8 back to -8. So it moves in each turn without leaving the target.
        const Vector2 side(i % 2 ? 8.0f : -8.0f, 0);
        g.MoveAlong(on + side, on - side, 1);
      }
    else
      g.Still(30);
    g.Up(on);
    // Entering raises the start event once for every kind, also for those that never finish.
    EXPECT_EQ(starts, 1) << n;
    EXPECT_EQ(target->targetDone, c.done) << n;
    EXPECT_EQ(item->itemFinished, c.done) << n;
    // The next pair is built at the same places, so this one must be out of the way or it would be
    // touched too.
    item->gameObject()->SetActive(false);
    target->gameObject()->SetActive(false);
  }
  EXPECT_TRUE(world.app.Logged("EffectTriggerEnum type not handeled"));
}

// Checks the size of a bar step with several targets, and that a finished target with
// `countTarget` off does not bring the item closer to its finish.
TEST_F(DragKit, AStayBarStepsByTheTimeOverTargetsAndUncountedTargetsDoNotFinish) {
  ItemDrag_oven* item = NewItem("Counter", {-300, -300});
  Image* bar = SceneObject::Create("Bar", canvas)->AddComponent<Image>();
  bar->fillAmount = 0;
  item->progressBar = bar;
  item->targetsToBeDone = 1;
  Timed* free = NewTarget(item, "Free", {300, -300}, EEffectTriggerEnum_oven::OnTriggerStay, 2);
  free->countTarget = false;
  // These two lie far from the path of the drag. They only raise the number of targets to three,
  // which makes the expected step the fixed time step / (3 * 2).
  NewTarget(item, "Far1", {300, 600}, EEffectTriggerEnum_oven::OnTriggerStay, 2);
  NewTarget(item, "Far2", {-300, 600}, EEffectTriggerEnum_oven::OnTriggerStay, 2);
  world.app.Frames(1);
  item->Initialize();
  Gestures g = world.app.gestures();
  g.Down(At("Counter"));
  g.MoveAlong(At("Counter"), At("Free"), 10);
  // Read when the item is already on the target, so the next frame shows the growth from staying
  // there.
  const float before = bar->fillAmount;
  g.Still(1);
  EXPECT_NEAR(item->ammount, Time::fixedDeltaTime() / 6, 1e-6f);
  EXPECT_GT(bar->fillAmount, before);
  g.Still(150);  // past two seconds
  g.Up(At("Free"));
  // The target itself is done, but the item's count stays 0 and the item remains open.
  EXPECT_TRUE(free->targetDone);
  EXPECT_EQ(item->targetsDone, 0);
  EXPECT_FALSE(item->itemFinished);
  // One fewer needed than done so far finishes at once, a second time too.
  item->targetsToBeDone = 1;
  item->DecreseTargetsToBeDone();
  EXPECT_TRUE(item->itemFinished);
  EXPECT_EQ(world.app.LogCount("Item is done: Counter"), 1);
  // The call above has lowered the number, so it is set to 1 again. The second finish is logged
  // although `itemFinished` is already true.
  item->targetsToBeDone = 1;
  item->DecreseTargetsToBeDone();
  EXPECT_EQ(world.app.LogCount("Item is done: Counter"), 2);
}

// Drags one item far above the top border and another with its vertical axis locked, and checks
// the axis that has to hold.
TEST_F(DragKit, BordersAndLocksHoldTheItem) {
  struct Case {
    bool lockVertical;
    Vector2 to;  // canvas units
    Vector2 expect;
  };
  const float top = SceneObject::Find("Canvas/TopLimit")->transform().position().y;
  // The first target height, 900, is meant to lie beyond the top border. The second case aims up
  // from -300 to 600, which the lock must ignore while x still follows.
  const Case cases[] = {{false, {100, 900}, {100, top}}, {true, {200, 600}, {200, -300}}};
  int k = 0;
  for (const Case& c : cases) {
    const std::string n = "Free" + std::to_string(k++);
    ItemDrag_oven* item = NewItem(n, {0, -300});
    item->lockVerticalMovement = c.lockVertical;
    world.app.Frames(1);
    item->Initialize();
    // Reference for the locked case: y must equal it after the drag, and x must have grown.
    const Vector3 startWorld = item->transform().position();
    Gestures g = world.app.gestures();
    g.Down(At(n));
    g.MoveAlong(At(n), testing::PizzaWorld::CanvasPoint(c.to), 10);
    // Read while the finger is still down, before any return could move the item.
    const Vector3 p = item->transform().position();
    if (c.lockVertical) {
      EXPECT_FLOAT_EQ(p.y, startWorld.y) << n;
      EXPECT_GT(p.x, startWorld.x) << n;
    } else {
      EXPECT_FLOAT_EQ(p.y, top) << n;
    }
    g.Up(testing::PizzaWorld::CanvasPoint(c.to));
    item->gameObject()->SetActive(false);
  }
  // An item started on a scene without borders warns once for the top only.
  SceneObject::Find("Canvas/TopLimit")->SetName("Elsewhere");
  // The renamed object is no longer found by its path, and the new item has no border of its own,
  // so the warning path is taken.
  NewItem("Unlimited", {0, 0})->Initialize();
  EXPECT_TRUE(world.app.Logged("There is no 'TopLimit' game object on the scene!"));
}

// Both ways of moving after the finish are switched on to see which one wins; the item must end up
// in the target and never start its return.
TEST_F(DragKit, FinishingIntoTheTargetWinsOverGoingHomeAndResetWithoutTargetsIsSafe) {
  ItemDrag_oven* item = NewItem("Snap", {-300, -300});
  item->goToTargetsPositionPosition = true;
  item->backToStartPosition = true;
  item->targetsToBeDone = 1;
  // An on-enter target finishes at the contact, so the item is done before the finger lifts.
  Timed* target = NewTarget(item, "Nest", {300, -300}, EEffectTriggerEnum_oven::OnTriggerEnter, 0);
  world.app.Frames(1);
  item->Initialize();
  Drag("Snap", At("Nest"), 10, 1);
  world.app.Run(0.5f);
  EXPECT_EQ(item->gameObject()->parent(), target->gameObject());
  // Local zero under the new parent means that the item lies exactly on the target's origin.
  EXPECT_EQ(item->transform().localPosition, Vector3(0, 0, 0));
  EXPECT_FALSE(world.app.Logged("uso u BackToStartPosition: "));

  ItemDrag_oven* none = Item("ItemNoTargets");
  Drag("ItemNoTargets", testing::PizzaWorld::CanvasPoint({0, -300}), 10, 1);
  // Without targets nothing can finish the item by contact, so it is finished by hand. The reset
  // then has to cope with an empty target list.
  none->ItemDone();
  ASSERT_TRUE(world.Tap("ResetNoTargets"));
  EXPECT_TRUE(none->isDraggable);
  EXPECT_FALSE(none->itemFinished);
  EXPECT_FALSE(world.app.Logged("error"));
}

// Applies the effects one after another to the same object, so later checks build on the state
// left by earlier ones.
TEST_F(DragKit, TheEffectsChangeTheirObject) {
  ItemDrag_oven* item = NewItem("Fx", {0, 0});
  auto* fx = item->GetComponent<BasicEffects_Other>();
  Image* image = item->GetComponent<Image>();
  SceneObject* child = SceneObject::Create("Child", item->gameObject());
  Image* childImage = child->AddComponent<Image>();
  Timed* target = NewTarget(item, "FxTarget", {300, 0}, EEffectTriggerEnum_oven::OnTriggerStay, 1);
  world.app.Frames(1);

  // The picture starts opaque: 1 + 4 * 0.3 = 2.2.
  for (int i = 0; i < 4; ++i) fx->Effect_FadeInByAmmount(0.3f);
  EXPECT_NEAR(image->color.a, 2.2f, 1e-5f);  // no limit
  fx->Effect_FadeOutByAmmount(2.2f);
  EXPECT_NEAR(image->color.a, 0, 1e-5f);
  // From 0, four steps of 0.25 reach 1. The check allows more, because the last step of a fade is
  // not cut off.
  fx->Effect_FadeIn(0.25f);
  world.app.Run(0.2f);
  EXPECT_GE(image->color.a, 1);
  fx->Effect_FadeOut(0.25f);
  world.app.Run(0.2f);
  EXPECT_LE(image->color.a, 0);
  EXPECT_TRUE(item->gameObject()->activeSelf());  // stays shown
  // Emptied first, since a full image would end the fill before its first step.
  image->fillAmount = 0;
  fx->Effect_FillImage(0.1f);
  world.app.Run(0.3f);
  EXPECT_GE(image->fillAmount, 1);

  // The times of the hiding effects are checked at once and again after 0.6 seconds, just past the
  // 0.5 asked for.
  fx->Effect_HideImageForPeriodOfTime(0.5f);
  EXPECT_FALSE(image->enabled());
  EXPECT_FALSE(item->GetComponent<Collider2D>()->enabled());
  world.app.Run(0.6f);
  EXPECT_TRUE(image->enabled());
  EXPECT_TRUE(item->GetComponent<Collider2D>()->enabled());
  fx->Effect_HideChildrenForPeriodOfTime(0.5f);
  EXPECT_FALSE(childImage->enabled());
  // The object's own image is not part of the effect on the children.
  EXPECT_TRUE(image->enabled());
  world.app.Run(0.6f);
  EXPECT_TRUE(childImage->enabled());

  // Not draggable for a while; finished meanwhile, it stays off.
  fx->Effect_NotDragableForPeriodOfTime(0.5f);
  EXPECT_FALSE(item->enabled());
  world.app.Run(0.6f);
  EXPECT_TRUE(item->enabled());
  fx->Effect_NotDragableForPeriodOfTime(0.5f);
  // Finishing turns the collider off during the wait, and that is what keeps the item from being
  // switched on afterwards.
  item->ItemDone();
  world.app.Run(0.6f);
  EXPECT_FALSE(item->enabled());

  // Set by hand, so that the reset can be seen without playing the target.
  target->targetDone = true;
  fx->Effect_JustEnableItemsTargets();
  EXPECT_FALSE(target->targetDone);
  fx->Effect_EnableDragableItem(false);
  EXPECT_FALSE(item->isDraggable);
  EXPECT_FALSE(item->GetComponent<Rigidbody2D>()->simulated);
  // `itemFinished` is still true from the `ItemDone` call above, so this also proves that enabling
  // clears it.
  fx->Effect_EnableDragableItem(true);
  EXPECT_TRUE(item->isDraggable);
  EXPECT_FALSE(item->itemFinished);

  auto* animator = item->gameObject()->AddComponent<Animator>();
  animator->controller = AnimatorControllerBuilder("Fx")
                             .State("idle")
                             .State("shake", AnimationClipBuilder("shake", 1).Build())
                             .Build();
  // The new animator gets a frame before it is asked for a state.
  world.app.Frames(1);
  fx->Effect_PlayAnimation("shake");
  world.app.Frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("shake"));
  fx->Effect_StopAnimation();
  EXPECT_FALSE(animator->enabled());

  // Emission stops; the particles already out live on.
  auto* particles = item->gameObject()->AddComponent<ParticleSystem>();
  particles->Play();
  world.app.Run(0.5f);
  // Some particles must be out already, or the equal count further down would prove nothing.
  const int live = particles->particleCount();
  ASSERT_GT(live, 0);
  fx->Effect_StopEmitingParticles(false);
  EXPECT_FALSE(particles->isEmitting());
  world.app.Run(0.5f);
  // An equal count shows both that no new particle came and that the old ones were not removed.
  EXPECT_EQ(particles->particleCount(), live);

  // Soft appearing from transparent and soft disappearing into a hidden object, on a picture
  // of their own.
  SceneObject* soft = SceneObject::Create("Soft", canvas);
  Image* softImage = soft->AddComponent<Image>();
  auto* softFx = soft->AddComponent<BasicEffects_Other>();
  // Hidden beforehand, to show that the soft appearing activates the object itself.
  soft->SetActive(false);
  softFx->Effect_SoftAppear(0.25f);
  EXPECT_TRUE(soft->activeSelf());
  EXPECT_EQ(softImage->color, Color(1, 1, 1, 0));
  world.app.Run(0.3f);
  EXPECT_GE(softImage->color.a, 1);
  EXPECT_TRUE(soft->activeSelf());
  softFx->Effect_SoftDisappear(0.25f);
  EXPECT_EQ(softImage->color, Color(1, 1, 1, 1));
  // Only part of the way: the picture is already paler, but the object must not be hidden before
  // the fade is over.
  world.app.Run(0.05f);
  EXPECT_TRUE(soft->activeSelf());
  EXPECT_LT(softImage->color.a, 1);
  world.app.Run(0.3f);
  EXPECT_FALSE(soft->activeSelf());
  // The colour is opaque again once the object is hidden, so a plain activation would show it in
  // full.
  EXPECT_EQ(softImage->color, Color(1, 1, 1, 1));

  SceneObject* holder = SceneObject::Create("Holder", canvas);
  // Puts the item under another parent, so that the following move to the canvas is a real change.
  item->gameObject()->SetParent(holder, true);
  const Vector3 world0 = item->transform().position();
  fx->Effect_SetCanvasAsParent();
  EXPECT_EQ(item->gameObject()->parent(), canvas);
  EXPECT_EQ(item->transform().position(), world0);
  fx->Effect_Destroy();
  // The object is looked up one frame after the call, when the removal has taken place.
  world.app.Frames(1);
  EXPECT_EQ(SceneObject::Find("Canvas/Fx"), nullptr);
}

}  // namespace
}  // namespace pizza
