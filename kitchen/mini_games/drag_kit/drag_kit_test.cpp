/*
 * Drives the drag kit through simulated finger drags in the "DragKitFixture" scene and checks the
 * result in component state, object visibility and the log. Each test builds its own Fixture,
 * which starts the app before loading the scene. Events are checked through log lines beginning
 * "kit heard:", so a count of such lines shows how often an event was raised. Timed behaviour is
 * tested by running the app to just before and just after the expected moment.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "kitchen/mini_games/drag_kit/item_drag.h"
#include "kitchen/mini_games/drag_kit/kitchen_effects.h"
#include "kitchen/mini_games/drag_kit/target_conditions.h"
#include "kitchen/testing/kitchen_test_app.h"

namespace kitchen {

using namespace gb;
namespace {

struct Fixture {
  testing::KitchenApp k;
  Fixture() {
    k.Start();
    k.Load("DragKitFixture");
  }
  // Gives null when the path or the component is not found. Most tests use the result directly, so
  // they depend on the names in the scene.
  template <class T>
  T* Get(const std::string& path) {
    SceneObject* o = k.Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  ItemDrag* Item(const std::string& name) { return Get<ItemDrag>(name); }
};

TEST(DragKit, TwoCountedPlacesFinishTheItemAndItemDoneFollowsASecondLater) {
  Fixture f;
  ItemDrag* item = f.Item("PlaceItem");
  Vector3 home = item->transform().localPosition;
  ASSERT_TRUE(f.k.Drag("PlaceItem", "PlaceTargetA"));
  // Leaves time for the glide home, which the position check below needs.
  f.k.Run(0.5f);
  EXPECT_EQ(item->targetsDone, 1);
  EXPECT_TRUE(item->isDraggable);
  EXPECT_LT(Vector3::Distance(item->transform().localPosition, home), 0.01f);  // glided home
  EXPECT_TRUE(f.k.Active("ItemGroup/Group2"));

  ASSERT_TRUE(f.k.Drag("PlaceItem", "PlaceTargetB"));
  EXPECT_EQ(item->targetsDone, 2);
  EXPECT_FALSE(item->isDraggable);
  // A finished item leaves the physics altogether, so it can make no further contacts while
  // itemDone is still pending.
  EXPECT_FALSE(item->GetComponent<Collider2D>()->enabled());
  EXPECT_FALSE(item->GetComponent<Rigidbody2D>()->simulated);
  // The two runs bracket the one second delay: at 0.8 seconds nothing may have been heard, at 1.1
  // seconds the event must have come exactly once.
  f.k.Run(0.8f);
  EXPECT_FALSE(f.k.Logged("kit heard: PlaceItem itemDone"));
  f.k.Run(0.3f);
  EXPECT_EQ(f.k.LogCount("kit heard: PlaceItem itemDone"), 1);
  // The group's third step: past its last item.
  EXPECT_TRUE(f.k.Logged("kit heard: ItemGroup finishedGroupOfItems"));
}

TEST(DragKit, ATargetThatDoesNotCountLeavesTheItemDraggable) {
  Fixture f;
  // The target still finishes and raises its event; only the count skips it, which is why
  // targetsDone stays 0 after the first drag.
  f.Get<TargetCondition_DragToPlace>("PlaceTargetA")->countTarget = false;
  ItemDrag* item = f.Item("PlaceItem");
  ASSERT_TRUE(f.k.Drag("PlaceItem", "PlaceTargetA"));
  EXPECT_TRUE(f.k.Logged("kit heard: PlaceTargetA event_TargetDone"));
  EXPECT_EQ(item->targetsDone, 0);
  ASSERT_TRUE(f.k.Drag("PlaceItem", "PlaceTargetB"));
  EXPECT_EQ(item->targetsDone, 1);
  EXPECT_TRUE(item->isDraggable);
  // One counted target fewer needed: the item is done now.
  item->DecreseTargetsToBeDone();
  // The need fell from 2 to 1, which equals the one target counted, so the item finished inside
  // the call and no further contact was needed.
  EXPECT_FALSE(item->isDraggable);
}

// Leaving does not clear this target's timer. A hold of 0.6 seconds is too short by itself, and
// the second of 0.5 seconds completes it only because the first was kept.
TEST(DragKit, StayTimeAddsUpOverVisits) {
  Fixture f;
  ItemDrag* item = f.Item("StayItem");
  // Both are set here so that the drag does not depend on the state in which the scene leaves the
  // item.
  item->isDraggable = true;
  item->GetComponent<Collider2D>()->SetEnabled(true);
  auto* stay = f.Get<TargetCondition_FinishAfterPeriodOfTime>("StayTarget");
  ASSERT_TRUE(f.k.Drag("StayItem", "StayTarget", 0.3f, 0.6f));
  f.k.Run(0.3f);
  EXPECT_FALSE(stay->targetDone);
  // The contact also had the last part of the way in and the first of the way home.
  EXPECT_GT(stay->timer, 0.55f);
  EXPECT_LT(stay->timer, 0.9f);
  // Leaving the target cleared the flag that keeps the stay sequence running, so the timer stands
  // still between visits.
  EXPECT_FALSE(item->onTargetPlace);
  ASSERT_TRUE(f.k.Drag("StayItem", "StayTarget", 0.3f, 0.5f));
  EXPECT_TRUE(stay->targetDone);
  EXPECT_EQ(item->targetsDone, 1);
  EXPECT_TRUE(f.k.Active("StayReward"));
}

// Three visits to the same target: 1 second is too short, 4.3 seconds too long and 3 seconds
// right. The verdict falls on leaving, so every visit is followed by a run that lets the item
// glide off the target.
TEST(DragKit, TheWindowDoneOnlyWhenLeftBetweenItsTimes) {
  Fixture f;
  auto* window = f.Get<TargetCondition_RightAmountOfTime>("WindowTarget");
  ItemDrag* item = f.Item("WindowItem");
  ASSERT_TRUE(f.k.Drag("WindowItem", "WindowTarget", 0.3f, 1));
  f.k.Run(0.5f);                // home again
  EXPECT_EQ(window->timer, 0);  // reset on leaving
  EXPECT_EQ(window->tgd, ETargetDoneGood::UnderDone);
  EXPECT_FALSE(f.k.Logged("kit heard: WindowTarget event_TargetDone"));

  ASSERT_TRUE(f.k.Drag("WindowItem", "WindowTarget", 0.3f, 4.3f));
  EXPECT_EQ(window->tgd, ETargetDoneGood::OverDone);
  EXPECT_TRUE(f.k.Logged("kit heard: WindowTarget event_BecameOverDone"));
  // Becoming overdone is reported during the hold, but the failure must wait until the item has
  // left.
  EXPECT_FALSE(f.k.Logged("kit heard: WindowTarget event_TargetFail"));
  f.k.Run(0.5f);
  EXPECT_EQ(f.k.LogCount("kit heard: WindowTarget event_TargetFail"), 1);
  EXPECT_EQ(item->targetsDone, 0);

  // A failed visit leaves both the item and the target usable, so the same pair can still succeed.
  ASSERT_TRUE(f.k.Drag("WindowItem", "WindowTarget", 0.3f, 3));
  f.k.Run(0.2f);
  EXPECT_EQ(f.k.LogCount("kit heard: WindowTarget event_TargetDone"), 1);
  EXPECT_EQ(item->targetsDone, 1);
  EXPECT_FALSE(item->isDraggable);
}

TEST(DragKit, ARubTicksOnlyInStepsWhereTheFingerMoved) {
  Fixture f;
  auto* rub = f.Get<TargetCondition_FinishAfterPeriodOfTime>("RubTarget");
  auto fingers = f.k.app().gestures();
  Vector2 onTarget = f.k.PointOf("RubTarget");
  fingers.Down(f.k.PointOf("RubItem"));
  Vector2 at = fingers.MoveAlong(f.k.PointOf("RubItem"), onTarget, 10);
  // Gives the rub sequence time to store the finger's last position; before that, the final move
  // would still count as movement.
  fingers.Still(3);
  float after = rub->timer;
  fingers.Still(60);  // a second with the finger still
  // Exact equality is right here, since without a tick nothing at all is added to the timer.
  EXPECT_EQ(rub->timer, after);
  // 40 units in 12 moves is about 3.3 per move; squared that is about 11, well over the 0.5 that
  // the rub sequence asks for.
  at = fingers.MoveAlong(at, onTarget + Vector2(40, 0), 12);
  EXPECT_GT(rub->timer, after + 0.1f);
  fingers.Up(at);
}

TEST(DragKit, AnItemIsNeverHeldAboveTheTopLimit) {
  Fixture f;
  ItemDrag* item = f.Item("PlaceItem");
  float limit = f.k.Find("Canvas/TopLimit")->transform().position().y;
  auto fingers = f.k.app().gestures();
  Vector2 from = f.k.PointOf("PlaceItem");
  fingers.Down(from);
  // The finger ends far above the limit and stays down, so the checks below see the item while it
  // is held.
  Vector2 at = fingers.MoveAlong(from, {540, 1900}, 6);
  EXPECT_FLOAT_EQ(item->transform().position().y, limit);
  EXPECT_FLOAT_EQ(item->transform().position().z, 90);
  EXPECT_FLOAT_EQ(item->transform().localScale.x, 1.2f);  // grabbed
  fingers.Up(at);
  // Letting go undoes the grab scale at once, without waiting for the glide home.
  EXPECT_FLOAT_EQ(item->transform().localScale.x, 1);
}

TEST(DragKit, AGroupShowsItsItemsOneByOneThenReportsTheEnd) {
  Fixture f;
  auto* group = f.Get<BasicEffects_ItemGroupManager>("ItemGroup");
  group->Effect_ActivateOneByOneForward(false);
  EXPECT_TRUE(f.k.Active("ItemGroup/Group2"));
  EXPECT_TRUE(f.k.Active("ItemGroup/Group1"));  // the previous one stays
  group->Effect_ActivateOneByOneForward(false);
  EXPECT_TRUE(f.k.Active("ItemGroup/Group3"));
  EXPECT_FALSE(f.k.Logged("kit heard: ItemGroup finishedGroupOfItems"));
  // The first two calls showed Group2 and Group3. This third one finds nothing left to show and
  // reports the end instead.
  group->Effect_ActivateOneByOneForward(false);
  EXPECT_TRUE(f.k.Logged("kit heard: ItemGroup finishedGroupOfItems"));
  // Called again past the end: no item is reached.
  group->Effect_ActivateOneByOneForward(true);
  // The counter stands past the last group after the calls above, so it must go back for the
  // deactivation to begin at Group1.
  group->SetCounterToZero();
  group->Effect_DeactivateOneByOneForward(false);
  EXPECT_FALSE(f.k.Active("ItemGroup/Group1"));
}

TEST(DragKit, TheFadeTargetTurnsOpaqueAndTheEffectsFadeAndCount) {
  Fixture f;
  auto* fade = f.Get<TargetCondition_FadeIn>("FadeInTarget");
  ASSERT_TRUE(f.k.Drag("FadeItem", "FadeInTarget", 0.3f, 0.2f));
  EXPECT_TRUE(fade->targetDone);
  EXPECT_GE(fade->targetImage->color.a, 1);
  EXPECT_FALSE(fade->GetComponent<Collider2D>()->enabled());
  // The first 1.1 seconds pass the delay before itemDone, which starts the fade; the second 1.1
  // seconds cover the fade itself. The item must therefore still be active between the two runs.
  f.k.Run(1.1f);  // itemDone: the item fades away over a second
  EXPECT_TRUE(f.k.Active("FadeItem"));
  f.k.Run(1.1f);
  EXPECT_FALSE(f.k.Active("FadeItem"));
  // The picture is made opaque again once the object is hidden, so showing it later needs no
  // repair of its colour.
  EXPECT_EQ(f.Get<Image>("FadeItem")->color.a, 1);

  auto* effects = f.Get<OtherBasicEffects>("CounterPanel");
  effects->IncreaseAnimatorCounter();
  effects->IncreaseAnimatorCounter();
  f.Get<BasicEffects_AnimatorStateManager>("CounterPanel")->Effect_DecreaseStateCounter();
  f.k.Frames(1);
  // Two increases wrote 1 and then 2, and tempAnimCounter keeps that last value. The decrease went
  // through the other component and changed only the animator's counter, which the text shows as
  // 1.
  EXPECT_EQ(effects->tempAnimCounter, 2);
  EXPECT_EQ(f.k.TextOf("CounterPanel/Value"), "Counter 1");
}

// The wiring errors end the step that found them, with their texts.
TEST(DragKit, WiringErrorsAreRaisedWithTheirTexts) {
  Fixture f;
  SceneObject* canvas = f.k.Find("Canvas");
  SceneObject::Create("NoImage", canvas)->AddComponent<TargetCondition_FadeIn>();
  SceneObject::Create("EnterTimer", canvas)
      ->AddComponent<TargetCondition_FinishAfterPeriodOfTime>();
  SceneObject::Create("NoAnimator", canvas)->AddComponent<BasicEffects_AnimatorStateManager>();
  // A listed target without a condition, under the place item's path.
  SceneObject* bare = SceneObject::Create("Bare", canvas);
  bare->AddComponent<RectTransform>()->SetSizeDelta({200, 200});
  bare->transform().localPosition =
      f.k.Find("PlaceTargetA")->transform().localPosition + Vector3(0, -330, 0);
  auto* zone = bare->AddComponent<BoxCollider2D>();
  zone->size = {200, 200};
  zone->isTrigger = true;
  // Without this entry the item would ignore the contact, as colliders outside its list are
  // skipped before the condition is looked up.
  f.Item("PlaceItem")->targets.push_back(Ref<Collider2D>(zone));
  // The limit has to be gone before LateItem is created, because that item must fail to find it.
  DestroyImmediate(f.k.Find("Canvas/TopLimit"));
  SceneObject* late = SceneObject::Create("LateItem", canvas);
  late->AddComponent<RectTransform>();
  late->AddComponent<ItemDrag>();
  // The errors of the new components are looked for only after a frame has given them the chance
  // to start.
  f.k.Frames(1);
  EXPECT_TRUE(f.k.Logged("Image component is missing!"));
  EXPECT_TRUE(f.k.Logged("effectTriggerEnum should be set OnTriggerStay or OnRub for this effect"));
  EXPECT_TRUE(f.k.Logged(
      "There is no 'Animator' component set in inspector or attached to this GameObject! "));
  EXPECT_TRUE(f.k.Logged("There is no 'TopLimit' game object on the scene!"));
  ASSERT_TRUE(f.k.DragPoints(f.k.PointOf("PlaceItem"), f.k.PointOf("Bare")));
  EXPECT_TRUE(f.k.Logged("You are missing a TargetCondition component"));
}

}  // namespace
}  // namespace kitchen
