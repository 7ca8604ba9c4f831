/*
 * Plays finger gestures against a single DragItem and checks when a drag starts, how the item
 * follows, which target wins and how it flies home. DragWorld holds the scene and the item; Open
 * must run before anything else, because it creates the item that the helpers read. A test then
 * presses at kHome, moves, lets frames pass, releases, and reads the item's fields or the messages
 * recorded in the scene. Tests that loop over cases build a new DragWorld per round, so targets
 * and messages of one case do not reach the next.
 */
#include "chinese_food/frame/drag_item.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chinese_food/frame/drag_pointer.h"
#include "chinese_food/testing/tool_world.h"
#include "engine/ui/image.h"

using namespace gb;

namespace wok {

using namespace wok::testing;

namespace {

constexpr Vector3 kHome{0, -2, 0};

// "Item" at home under "Home" (0, -2), its test point 0.5 above the pivot; the targets are
// added by each test.
struct DragWorld {
  ToolWorld w;
  Ref<DragItem> item;
  Ref<SceneObject> homeParent;

  // `setup` runs after the component is added and still inside the scene build, so it can fill in
  // targets, type and flags before the first finger step. Nothing here assigns item->TestPoint;
  // the child named TestPoint is there for the item to pick up.
  void Open(std::function<void(DragItem&)> setup) {
    w.Open([this, setup] {
      homeParent = ToolsFixture::Point("Home", nullptr, kHome);
      SceneObject* o = ToolsFixture::Box("Item", homeParent.get(), kHome, {1, 1}, Color::blue());
      ToolsFixture::Point("TestPoint", o, kHome + Vector3(0, 0.5f, 0));
      item = o->AddComponent<DragItem>();
      if (setup) setup(*item);
    });
  }
  Vector3 Pos() const { return item->transform().position(); }
  Vector3 TestPos() const { return item->TestPoint->position(); }
  std::string ParentName() const { return item->transform().parent()->gameObject()->name(); }
  // Grabs the item and holds the finger still at `to` until the item has caught up.
  void HoldAt(Vector3 to) {
    // The press has to hit the box, which is centred on kHome. The 180 frames are three seconds at
    // 1/60 s, enough for the eased following to settle within the 1e-3 the tests allow.
    w.finger.Down(kHome);
    w.finger.MoveTo(to, 10);
    w.finger.Frames(180);
  }
  static SceneObject* Target(const char* name, Vector3 pos) {
    return ToolsFixture::Point(name, nullptr, pos);
  }
};

struct DragItemTest : ::testing::Test, DragWorld {};

TEST_F(DragItemTest, TakesItsHomeAfterStartAndFollowsTheFingerWithItsGrabOffset) {
  Open(nullptr);
  EXPECT_EQ(item->StartPosition, kHome);
  EXPECT_EQ(item->ParentOld.get(), &homeParent->transform());
  ASSERT_TRUE(item->TestPoint);
  EXPECT_FALSE(item->bIskoriscen);
  HoldAt(Vector3(1, -1, 0));
  EXPECT_TRUE(item->bDrag);
  EXPECT_EQ(ParentName(), "ActiveItemHolder");
  Vector3 target = DragPointer::World(10) + item->diffPos;
  EXPECT_NEAR(Pos().x, target.x, 1e-3f);
  EXPECT_NEAR(Pos().y, target.y, 1e-3f);
  EXPECT_EQ(item->diffPos.z, 0);
}

TEST_F(DragItemTest, TheGateLetsOnlyTheNamedItemStartADrag) {
  struct Case {
    int gate, itemNo;
    bool drags;
  };
  // Gate 0 is not a lock: it admits ItemNo 0, which is also the default, and turns away ItemNo 1.
  // Only the negative gate admits 0 and 3 alike.
  for (Case c : {Case{-1, 0, true}, Case{-1, 3, true}, Case{2, 2, true}, Case{2, 0, false},
                 Case{0, 0, true}, Case{0, 1, false}}) {
    SCOPED_TRACE("gate " + std::to_string(c.gate) + " item " + std::to_string(c.itemNo));
    DragWorld t;
    t.Open([c](DragItem& d) {
      d.ItemNo = c.itemNo;
      SceneObject* shadow = SceneObject::Create("Shadow", d.gameObject());
      d.Shadow = shadow->AddComponent<Image>();
    });
    DragItem::OneItemEnabledNo = c.gate;
    t.item->StartCoroutine("ShowShadow");  // a fade that a drag begin cuts off
    t.w.finger.Down(kHome);
    t.w.finger.MoveTo(Vector3(1, -1, 0), 10);
    t.w.finger.Frames(60);
    EXPECT_EQ(t.item->bDrag, c.drags);
    EXPECT_LT(t.item->Shadow->color.a, 1.0f);  // the fade stopped in every case
    if (c.drags) {
      EXPECT_GT(t.Pos().x, 0.5f);
    } else {
      EXPECT_EQ(t.Pos(), kHome);
      EXPECT_EQ(t.ParentName(), "Home");
    }
  }
}

TEST_F(DragItemTest, TheSnapRadiusIsStrictAndAMissFliesHomeInHalfASecond) {
  for (bool justInside : {false, true}) {
    SCOPED_TRACE(justInside ? "just inside" : "exactly at the radius");
    DragWorld t;
    Ref<SceneObject> target;
    t.Open([&target](DragItem& d) {
      target = Target("T0", Vector3(2, 2, 0));
      d.TargetPoint = {&target->transform()};
      d.animationType = "Strainer";
    });
    t.HoldAt(Vector3(1, -1, 0));
    Vector3 tp = t.TestPos();
    // The target is moved only after the item has settled, so the distance is taken from where the
    // test point really is at release.
    target->transform().SetPosition(tp + Vector3(1.5f, 0, 0));
    float d = Vector2::Distance(Vector2(tp.x, tp.y), Vector2(target->transform().position().x,
                                                             target->transform().position().y));
    // The distance is measured back from the stored floats, since adding 1.5 and subtracting again
    // can round. With the radius equal to d the item misses; nextafter gives the next float above
    // d, the smallest radius that still catches it.
    t.item->testDistance = justInside ? std::nextafter(d, 10.0f) : d;
    t.w.finger.Up();
    if (justInside) {
      EXPECT_EQ(t.item->targetPointIndex, 0);
      t.w.Run(1);
      EXPECT_TRUE(t.w.rec().Has("NextPhase Strainer"));
      continue;
    }
    EXPECT_EQ(t.item->targetPointIndex, -1);
    EXPECT_TRUE(t.item->bMovingBack);
    // 0.45 s is just short of the half second flight, and 0.15 s more, 0.6 s in all, is just past
    // it.
    t.w.Run(0.45f);
    EXPECT_EQ(t.ParentName(), "ActiveItemHolder");  // still on its way
    t.w.Run(0.15f);
    EXPECT_FALSE(t.item->bMovingBack);
    EXPECT_EQ(t.ParentName(), "Home");
    EXPECT_EQ(t.Pos(), kHome);
    EXPECT_TRUE(t.w.rec().entries.empty());
  }
}

TEST_F(DragItemTest, TheNearestEligibleTargetWinsAndTiesGoToTheEarlierEntry) {
  // Targets relative to where the test point is at release.
  struct Case {
    const char* what;
    std::vector<Vector3> offsets;  // nan x: an empty entry
    std::vector<bool> occupied;
    bool onlyEmpty;
    int expected;
  };
  const float nan = std::nanf("");
  // With offsets 0.2 and 0.6 and a piece under the first, the flag moves the choice from entry 0
  // to entry 1. In the tie both are 0.5 away and the later one is not nearer, so entry 0 stays.
  for (const Case& c : std::vector<Case>{
           {"tie: the earlier entry", {{0.5f, 0, 0}, {0.5f, 0, 0}}, {false, false}, false, 0},
           {"the nearer later entry", {{0.4f, 0, 0}, {0, 0.3f, 0}}, {false, false}, false, 1},
           {"empty entries are skipped", {{nan, 0, 0}, {0.3f, 0, 0}}, {false, false}, false, 1},
           {"occupied counts without the flag",
            {{0.2f, 0, 0}, {0.6f, 0, 0}},
            {true, false},
            false,
            0},
           {"only empty targets with the flag",
            {{0.2f, 0, 0}, {0.6f, 0, 0}},
            {true, false},
            true,
            1},
       }) {
    SCOPED_TRACE(c.what);
    DragWorld t;
    std::vector<Ref<SceneObject>> targets;
    t.Open([&](DragItem& d) {
      d.animationType = "Strainer";
      d.bOnlyEmptyTargetPoints = c.onlyEmpty;
      for (std::size_t i = 0; i < c.offsets.size(); ++i) {
        SceneObject* o = Target(("T" + std::to_string(i)).c_str(), Vector3(4, 4, 0));
        // A child object is what makes a target count as occupied.
        if (c.occupied[i]) SceneObject::Create("Piece", o);
        targets.push_back(o);
        d.TargetPoint.push_back(std::isnan(c.offsets[i].x) ? nullptr : &o->transform());
      }
    });
    t.HoldAt(Vector3(1, -1, 0));
    for (std::size_t i = 0; i < targets.size(); ++i)
      targets[i]->transform().SetPosition(t.TestPos() + c.offsets[i]);
    t.w.finger.Up();
    EXPECT_EQ(t.item->targetPointIndex, c.expected);
    t.w.Run(1);
    Vector3 on = targets[c.expected]->transform().position();
    EXPECT_NEAR(t.TestPos().x, on.x, 1e-3f);  // the strainer lands with its test point
    EXPECT_NEAR(t.TestPos().y, on.y, 1e-3f);
  }
}

TEST_F(DragItemTest, WithTestsDuringTheDragItSnapsUnderTheFingerAndTheReleaseDoesNothing) {
  Ref<SceneObject> target;
  Open([&target](DragItem& d) {
    target = Target("T0", Vector3(1, 0, 0));
    d.TargetPoint = {&target->transform()};
    d.animationType = "Strainer";
    d.bTestOnlyOnEndDrag = false;
  });
  w.finger.Down(kHome);
  // With the pivot brought to y -0.5, the test point 0.5 above it reaches the target at (1, 0)
  // while the finger is still down.
  w.finger.MoveTo(Vector3(1, -0.5f, 0), 20);
  w.finger.Frames(60);
  EXPECT_TRUE(w.rec().Has("NextPhase Strainer"));
  EXPECT_TRUE(item->bIskoriscen);
  EXPECT_FALSE(item->bDrag);
  Vector3 landed = Pos();
  w.finger.Up();
  w.Run(1);
  EXPECT_FALSE(item->bMovingBack);
  EXPECT_EQ(Pos(), landed);
  EXPECT_EQ(w.rec().Count("NextPhase Strainer"), 1);
}

TEST_F(DragItemTest, AFarFingerIsFollowedAtTenUnitsASecondANearOneIsEasedIn) {
  Open(nullptr);
  w.finger.Down(kHome);
  // The short first move gets the drag going, so that the jump after it measures the following and
  // not the drag start.
  w.finger.MoveTo(kHome + Vector3(0.2f, 0, 0), 2);
  ASSERT_TRUE(item->bDrag);
  w.finger.MoveTo(kHome + Vector3(0, 4, 0), 1);  // far away at once
  Vector3 before = Pos();
  w.finger.Frames(1);
  float step = Vector3::Distance(before, Pos());
  EXPECT_NEAR(step, 10.0f / 60.0f, 1e-4f);
  w.finger.Frames(60);
  // Near the finger: the factor 8 x frame time of what is left.
  Vector3 target = DragPointer::World(10) + item->diffPos;
  before = Pos();
  w.finger.Frames(1);
  // About 13 percent of the remaining way goes in one frame, so the steps shrink as the item
  // closes in.
  float expected = Vector3::Distance(before, target) * (8.0f / 60.0f);
  EXPECT_NEAR(Vector3::Distance(before, Pos()), expected, 1e-4f);
}

TEST_F(DragItemTest, LosingAndRegainingTheFocusDuringADragSendsTheItemHome) {
  Open(nullptr);
  HoldAt(Vector3(1, 1, 0));
  w.app->engine().input().Focus(false);
  w.finger.Frames(1);
  // Losing the focus alone leaves bDrag set; it is the return that ends the drag.
  EXPECT_TRUE(item->bDrag);
  w.app->engine().input().Focus(true);
  w.finger.Frames(1);
  EXPECT_FALSE(item->bDrag);
  EXPECT_TRUE(item->bMovingBack);
  w.Run(0.7f);
  EXPECT_EQ(Pos(), kHome);
  EXPECT_EQ(ParentName(), "Home");
}

TEST_F(DragItemTest, ADragBeginDuringTheFlightHomeIsIgnored) {
  Open(nullptr);
  HoldAt(Vector3(1.5f, 2, 0));
  w.finger.Up();
  ASSERT_TRUE(item->bMovingBack);
  // Three frames are a twentieth of a second, so the half second flight is still under way when
  // the item is pressed again.
  w.finger.Frames(3);
  // Grab it again on its way home.
  w.finger.Down(Pos());
  w.finger.MoveTo(Vector3(-2, 2, 0), 5);
  EXPECT_FALSE(item->bDrag);
  w.finger.Up();
  w.Run(0.7f);
  EXPECT_EQ(Pos(), kHome);
}

TEST_F(DragItemTest, AnAnimationEventSendsTheItemHomeAndCutDoughWithoutATargetDoesNothing) {
  Open(nullptr);
  HoldAt(Vector3(1, 1, 0));
  w.finger.Up();
  w.Run(0.7f);
  item->targetPointIndex = -1;
  item->CutDough();  // no target, no dough scene: nothing
  EXPECT_FALSE(item->bMovingBack);
  item->transform().SetPosition(Vector3(2, 2, 0));
  item->AnimationFinished();
  EXPECT_TRUE(item->bMovingBack);
  w.Run(0.7f);
  EXPECT_EQ(Pos(), kHome);
}

}  // namespace

}  // namespace wok
