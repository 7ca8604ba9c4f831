/*
 * Plays whole finger gestures on a built picker and checks what becomes of the item, the strip and
 * the messages to the scene. StripWorld sets up a plate with a target and a dough, gives the items
 * one animation type and offers PullDown as the common start of a drag. The tests then bring the
 * item to the target, wait for bIskoriscen and step the clock to moments between the waits of
 * SnapToTarget. The run times therefore depend on the delays written there.
 */
#include "chinese_food/frame/scroll_menu_drag_item.h"

#include <gtest/gtest.h>

#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/frame/watch_video_pop_up.h"
#include "chinese_food/scenes/sound_manager_object.h"
#include "chinese_food/testing/picker_fixture.h"
#include "chinese_food/testing/tool_world.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "launcher/core/global_value.h"

using namespace gb;

namespace wok {

using namespace wok::testing;

namespace {

constexpr Vector3 kDrop{0, 1, 0};

struct StripWorld {
  ToolWorld w;
  Ref<ScrollMenu> menu;
  std::vector<Ref<ScrollMenuDragItem>> items;
  Ref<SceneObject> plate;  // the drop target's parent: [0] target, [1] the dough

  void Open(const std::string& kind, bool testOnEnd = false, int videoAppear = 0,
            std::vector<std::string> pages = {"Sauces"}) {
    w.Open([&, kind, testOnEnd, videoAppear, pages] {
      launcher::GlobalValue::VideoAppear = videoAppear;
      BuildSoundManagerObject();
      plate = ToolsFixture::Point("Plate", nullptr, kDrop);
      // Has to be created before the dough, because SnapToTarget takes the second child of the
      // target's parent as the dough.
      ToolsFixture::Point("DropTarget", plate.get(), kDrop);
      SceneObject* dough = ToolsFixture::Point("Dough", plate.get(), kDrop);
      // Six parts, so that the dough has the child 5 into which the filling is copied.
      for (int i = 0; i < 6; ++i) SceneObject::Create("Part" + std::to_string(i), dough);
      // Starts switched off, with the DragItem on, so the filling test can see both change over.
      dough->AddComponent<ItemAction>()->SetEnabled(false);
      dough->AddComponent<DragItem>();
      PickerFixture::Options options;
      options.pages = pages;
      options.dragItems = true;
      menu = PickerFixture::Build(options);
      for (int i = 0; i < PickerFixture::kButtons; ++i) {
        SceneObject* holder = menu->btnImage[i]->gameObject()->parent();  // the item
        auto* item = holder->GetComponent<ScrollMenuDragItem>();
        item->animationType = kind;
        item->bTestOnlyOnEndDrag = testOnEnd;
        item->animator = ToolWorld::AnimatorWith(
            holder, {"flavorBottle", "SelectFill", "selectFlavorJar", "flavorBottle2"});
        items.push_back(item);
      }
    });
    menu->ShowMenu(0);
    w.finger.Frames(2);
  }
  Vector2 ScreenOfItem(int i) {
    Vector2 p;
    w.app->engine().ScreenPointOf(*menu->btnImage[i]->gameObject(), p);
    return p;
  }
  // Presses item i, begins the drag with a 12 px sideways move, then pulls it `down` pixels
  // below where the drag began (and holds).
  void PullDown(int i, float down) {
    Vector2 p = ScreenOfItem(i);
    w.finger.DownScreen(p);
    w.finger.MoveScreen(p + Vector2(12, 0), 1);
    // Screen y grows upward, so down is subtracted. The sideways move before it has begun the drag
    // at the original height, which makes down the full distance that DownFraction measures.
    w.finger.MoveScreen(p + Vector2(12, -down), 12);
  }
};

TEST(ScrollMenuDragItem, FivePercentOfTheScreenHeightDownPicksTheItemUp) {
  // The two values stand on either side of the limit: 5 % of a height of 1920 pixels is 96, and
  // exactly 5 % already picks up.
  for (auto [down, picks] : std::vector<std::pair<float, bool>>{{95, false}, {96, true}}) {
    SCOPED_TRACE(std::to_string(down) + " px down");
    StripWorld s;
    s.Open("flavorBottle");
    s.PullDown(1, down);
    EXPECT_EQ(s.items[1]->bDrag, picks);
    EXPECT_EQ(s.items[1]->bInitBeginDrag, picks);
    EXPECT_EQ(s.items[1]->transform().parent()->gameObject()->name(),
              picks ? "ActiveItemHolder" : "Item2");
    s.w.finger.Up();
  }
}

TEST(ScrollMenuDragItem, ASidewaysDragScrollsTheStripAndLeavesTheItemInItsSlot) {
  StripWorld s;
  s.Open("flavorBottle");
  Vector2 p = s.ScreenOfItem(2);
  s.w.finger.DownScreen(p);
  // The 40 pixels down stay below the pick-up limit, so the whole gesture goes to the strip.
  s.w.finger.MoveScreen(p - Vector2(300, 40), 20);
  s.w.finger.Up();
  s.w.finger.Frames(30);
  EXPECT_GT(s.menu->ScrollPosition(), 0.2f);
  EXPECT_FALSE(s.items[2]->bDrag);
  EXPECT_EQ(s.items[2]->transform().parent()->gameObject()->name(), "Item3");
}

TEST(ScrollMenuDragItem, AFlavourBottlePoursOnItsTargetAndReturnsSpent) {
  StripWorld s;
  s.Open("flavorBottle");
  Vector3 slot = s.items[1]->transform().position();
  s.PullDown(1, 120);
  // Update adds diffPos to the finger's position, so it is subtracted here to bring the item
  // itself, not the finger, to 0.1 beside the target.
  s.w.finger.MoveTo(kDrop + Vector3(0.1f, 0, 0) - s.items[1]->diffPos, 30);
  // The tests for a target run every 0.1 s and the item trails the finger, so the frame of the
  // snap is not fixed; the loop waits up to 120 frames.
  for (int i = 0; i < 120 && !s.items[1]->bIskoriscen; ++i) s.w.finger.Frames(1);
  ASSERT_TRUE(s.items[1]->bIskoriscen);  // taken during the drag, before the lift
  s.w.finger.Up();
  // Still off: for this kind SnapToTarget never turns dragging back on.
  EXPECT_FALSE(ScrollMenuDragItem::bEnableDrag);
  // Long enough for the snap flight of a third of a second, after which the message goes out, but
  // short of the pour.
  s.w.Run(0.4f);
  EXPECT_EQ(s.w.rec().Texts(), (std::vector<std::string>{"NextPhase F2"}));
  EXPECT_NEAR(s.items[1]->transform().position().y, kDrop.y, 1e-3f);
  s.w.Run(4.3f);  // 0.7 s, the pour sound, 2.8 s, then half a second home
  EXPECT_NEAR(Vector3::Distance(s.items[1]->transform().position(), slot), 0, 1e-3f);
  EXPECT_EQ(s.items[1]->transform().parent()->gameObject()->name(), "Item2");
  EXPECT_TRUE(s.items[1]->bIskoriscen);
  ScrollMenuDragItem::bEnableDrag = true;  // the scene's next picking step
  s.PullDown(1, 120);
  EXPECT_FALSE(s.items[1]->bDrag);  // spent
  s.w.finger.Up();
}

TEST(ScrollMenuDragItem, WithTestsOnReleaseAMissGoesBackAtOnce) {
  StripWorld s;
  s.Open("flavorBottle", true);
  Vector3 slot = s.items[0]->transform().position();
  s.PullDown(0, 300);
  s.w.finger.Frames(30);
  s.w.finger.Up();
  // MoveBack sets its flag before its first wait, so it can be seen right after the lift.
  EXPECT_TRUE(s.items[0]->bMovingBack);
  // The flight home takes half a second.
  s.w.Run(0.6f);
  EXPECT_NEAR(Vector3::Distance(s.items[0]->transform().position(), slot), 0, 1e-3f);
  // A miss tells the scene nothing.
  EXPECT_TRUE(s.w.rec().entries.empty());
}

TEST(ScrollMenuDragItem, TheOtherDropKindsSendTheirPrefixesAndLeaveTheItemAsTheySay) {
  struct Case {
    const char* kind;
    const char* message;
    bool usedAfter, enableAfter, onTarget;
  };
  // The three kinds end in different states: the jar returns spent, the dim sum flavour returns
  // ready for use, and the sauce stays on the target.
  for (Case c : {Case{"selectFlavorJar", "NextPhase JF1", true, false, false},
                 Case{"dimSumFlavor", "NextPhase ds1", false, true, false},
                 Case{"dimSumSauce", "NextPhase ds1", true, false, true}}) {
    SCOPED_TRACE(c.kind);
    StripWorld s;
    s.Open(c.kind);
    s.PullDown(0, 120);
    s.w.finger.MoveTo(kDrop - s.items[0]->diffPos, 30);
    for (int i = 0; i < 120 && !s.items[0]->bIskoriscen; ++i) s.w.finger.Frames(1);
    s.w.finger.Up();
    // Covers the longest course, the jar's: a third of a second of snap, 1.5 s and 3 s of waiting,
    // then half a second home, about 5.3 s.
    s.w.Run(6);
    EXPECT_EQ(s.w.rec().Texts(), (std::vector<std::string>{c.message}));
    EXPECT_EQ(s.items[0]->bIskoriscen, c.usedAfter);
    EXPECT_EQ(ScrollMenuDragItem::bEnableDrag, c.enableAfter);
    EXPECT_EQ(s.items[0]->transform().parent()->gameObject()->name(),
              c.onTarget ? "DropTarget" : "Item1");
  }
}

TEST(ScrollMenuDragItem, AFillingIsLaidOnTheDoughWhichThenTakesTaps) {
  StripWorld s;
  s.Open("fillPlate");
  s.PullDown(0, 120);
  s.w.finger.MoveTo(kDrop - s.items[0]->diffPos, 30);
  for (int i = 0; i < 120 && !s.items[0]->bIskoriscen; ++i) s.w.finger.Frames(1);
  s.w.finger.Up();
  SceneObject* dough = s.plate->GetChild(1);
  // Falls between two steps: the picture is copied about 1.3 s after the snap begins, while the
  // dough changes over and the message goes out about a second later.
  s.w.Run(1.5f);
  EXPECT_EQ(dough->GetChild(5)->childCount(), 1);  // the copied picture
  SceneObject* picture = s.items[0]->gameObject()->GetChild(0)->GetChild(0);
  EXPECT_FALSE(picture->activeSelf());
  // Now about 2.5 s in, past the message but before the hidden picture returns at about 3.3 s.
  s.w.Run(1.0f);
  EXPECT_EQ(s.w.rec().Texts(), (std::vector<std::string>{"NextPhase F1"}));
  EXPECT_TRUE(dough->GetComponent<ItemAction>()->enabled());
  EXPECT_FALSE(dough->GetComponent<DragItem>()->enabled());
  s.w.Run(1.2f);
  EXPECT_TRUE(picture->activeSelf());
  EXPECT_FALSE(s.items[0]->bIskoriscen);
  // The item may be used again, but dragging as a whole stays off for this kind.
  EXPECT_FALSE(ScrollMenuDragItem::bEnableDrag);
}

TEST(ScrollMenuDragItem, ATapOnALockedItemOfThePageShownStartsTheVideoRoad) {
  StripWorld s;
  // Page 0: "Sauces", all open; page 1: "Fillings", item 1 locked.
  s.Open("flavorBottle", false, 1, {"Sauces", "Fillings"});
  Vector2 p = s.ScreenOfItem(1);
  s.w.finger.DownScreen(p);
  s.w.app->engine().input().PointerUp(p);
  s.w.finger.Frames(1);
  EXPECT_EQ(s.w.app->host().CountCalls("show_Inter_Video_Ad"), 0);  // open on this page
  // The same button now stands for an item of the other page, so the lock has to be looked up
  // again at the tap.
  s.menu->ShowMenu(1);
  s.w.finger.Frames(2);
  s.w.finger.DownScreen(p);
  s.w.app->engine().input().PointerUp(p);
  s.w.finger.Frames(1);
  EXPECT_TRUE(s.items[1]->bLocked);
  EXPECT_EQ(s.w.app->host().CountCalls("show_Inter_Video_Ad"), 1);
  // The item's buttonNo is 2; the menu remembers the 0-based entry.
  EXPECT_EQ(s.menu->videoBtnNo, 1);
  EXPECT_EQ(s.menu->videoActiveMenu, 1);
  // A locked item cannot be pulled out.
  s.PullDown(1, 200);
  // The pull is far beyond the pick-up limit, so only the lock holds the item back.
  EXPECT_FALSE(s.items[1]->bDrag);
  s.w.finger.Up();
}

}  // namespace

}  // namespace wok
