/*
 * Plays the spoon with a scripted finger in a small built scene and checks the messages it sends,
 * where it and the dumplings end up and what state it is left in. SpoonWorld builds the scene and
 * takes the scene's part by swapping the target list on each message. A test calls Open first,
 * then Grab, then steers with WorkingEndTo, which turns a wished place of the working end into a
 * finger position. Simulated time then runs on so that the timed pick-up, put-down and return can
 * finish.
 */
#include "chinese_food/frame/spoon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chinese_food/testing/tool_world.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"

using namespace gb;

namespace wok {

using namespace wok::testing;

namespace {

// The dish (-2, 0) .. (2, -3) holds two dumplings; the spoon rests at (3.5, 2) with its working
// end 0.6 below its pivot; a plate place waits outside the dish.
constexpr Vector3 kHome{3.5f, 2, 0};
constexpr Vector3 kSD1{-0.5f, -2, 0};
constexpr Vector3 kSD2{0.5f, -2, 0};
constexpr Vector3 kPlace{3, -4, 0};

struct SpoonWorld {
  ToolWorld w;
  Ref<Spoon> spoon;
  Ref<SceneObject> sd1, sd2, place;

  // Passing kSD1 as sd2At stacks both dumplings in one place for the tie test. The callbacks
  // capture this, so the struct must not be copied or moved once it is open.
  void Open(Vector3 sd2At = kSD2) {
    w.Open([this, sd2At] {
      SceneObject::Create("ActiveItemHolderDish");
      SceneObject* shelf = ToolsFixture::Point("Shelf", nullptr, Vector3(0, 0, 0));
      // Before and After give the spoon sibling index 1, so a return to either end of the shelf
      // would show up in the test.
      SceneObject::Create("Before", shelf);
      SceneObject* o = ToolsFixture::Box("Spoon", shelf, kHome, {0.6f, 1.6f}, Color::gray());
      SceneObject::Create("After", shelf);
      ToolsFixture::Point("TestPoint", o, kHome - Vector3(0, 0.6f, 0));
      spoon = o->AddComponent<Spoon>();
      // The corners span x from -2 to 2 and y from 0 down to -3.
      spoon->DishTopLeft = &ToolsFixture::Point("DishTL", nullptr, Vector3(-2, 0, 0))->transform();
      spoon->DishBottomRight =
          &ToolsFixture::Point("DishBR", nullptr, Vector3(2, -3, 0))->transform();
      SceneObject* pot = SceneObject::Create("Pot");
      int i = 1;
      for (Vector3 at : {kSD1, sd2At}) {
        // The name raises i, so it is already 2 for SD1 and 3 for SD2 when the object is stored
        // below.
        SceneObject* d = ToolsFixture::Point("SD" + std::to_string(i++), pot, at);
        auto* col = d->AddComponent<CircleCollider2D>();
        col->radius = 0.2f;
        col->isTrigger = true;  // the spoon's own collider must not push them about
        // Without gravity the dumplings stay put, while the body is still there for the test that
        // a pick-up removes it.
        d->AddComponent<Rigidbody2D>()->gravityScale = 0;
        (i == 2 ? sd1 : sd2) = d;
      }
      place = ToolsFixture::Point("Place1", nullptr, kPlace);
      spoon->TargetPoint = {&sd1->transform(), &sd2->transform()};
    });
    // As the sweet-dumpling scenes do: a picked dumpling's next target is the plate place,
    // after a put-down the dumplings still in the pot.
    w.rec().onMessage = [this](const std::string& text) {
      // A prefix match, so it covers a pick-up of either dumpling.
      if (text.rfind("NextPhase SD", 0) == 0) spoon->TargetPoint = {&place->transform()};
      // Only SD2 is left as a target, which fits because the tests that put something down carry
      // SD1.
      if (text == "NextPhase EndDrag") spoon->TargetPoint = {&sd2->transform()};
    };
  }
  Vector3 Test() const { return spoon->TestPoint->position(); }
  // The short move of 0.2 starts the drag before WorkingEndTo reads diffPos.
  void Grab() {
    w.finger.Down(kHome);
    w.finger.MoveTo(kHome + Vector3(-0.2f, 0, 0), 3);
  }
  // The working end hangs 0.6 below the pivot, so the pivot must go 0.6 above the wished place,
  // and diffPos is taken off to get the finger. For (0, -1) and a zero diffPos the finger goes to
  // (0, -0.4). The finger then rests for `hold` frames.
  void WorkingEndTo(Vector3 to, int steps = 20, int hold = 40) {
    w.finger.MoveTo(to + Vector3(0, 0.6f, 0) - spoon->diffPos, steps);
    w.finger.Frames(hold);
  }
};

// The first move goes down at x 3.5, right of the dish edge at 2, and the second asks for a place
// inside. The spoon must stay under the ordinary holder and send nothing.
TEST(Spoon, AnEmptySpoonSlidInFromTheSideNeverEntersTheDish) {
  SpoonWorld s;
  s.Open();
  s.Grab();
  s.WorkingEndTo(Vector3(3.5f, -2, 0));  // beside the dish
  s.WorkingEndTo(kSD1);                  // across its edge
  EXPECT_FALSE(s.spoon->bInDish);
  EXPECT_EQ(s.w.rec().entries.size(), 0u);
  EXPECT_EQ(s.spoon->transform().parent()->gameObject()->name(), "ActiveItemHolder");
}

TEST(Spoon, LoweredFromAboveItPicksUpTheNearestDumplingAndCarriesItToThePlate) {
  SpoonWorld s;
  s.Open();
  s.Grab();
  s.WorkingEndTo(Vector3(0, 1.5f, 0));
  s.WorkingEndTo(Vector3(0, -1, 0));
  ASSERT_TRUE(s.spoon->bInDish);
  EXPECT_EQ(s.spoon->transform().parent()->gameObject()->name(), "ActiveItemHolderDish");
  // The wish lies beyond both limits. The checks read the pivot, not the working end, and expect
  // it at the corner (-2, -3).
  s.WorkingEndTo(Vector3(-5, -5, 0), 20, 60);  // pushed against a side and the bottom
  EXPECT_NEAR(s.spoon->transform().position().x, -2, 0.02f);
  EXPECT_NEAR(s.spoon->transform().position().y, -3, 0.02f);
  // The working end stops 0.1 from SD1 and 0.9 from SD2, so only SD1 is within the 0.25 reach.
  s.WorkingEndTo(kSD1 + Vector3(0.1f, 0, 0), 20, 5);
  s.w.Run(0.5f);
  EXPECT_EQ(s.w.rec().Texts(), (std::vector<std::string>{"NextPhase SD1"}));
  EXPECT_EQ(s.spoon->activeItem.get(), &s.sd1->transform());
  EXPECT_EQ(s.sd1->parent(), s.spoon->gameObject());
  EXPECT_EQ(s.sd1->GetComponent<Rigidbody2D>(), nullptr);
  EXPECT_EQ(s.sd1->GetComponent<CircleCollider2D>(), nullptr);
  EXPECT_TRUE(s.spoon->bIskoriscen);  // the 0.5 s after the message
  // Together with the 0.5 s above this outlasts the wait after the message, after which the spoon
  // counts as full and its reach has grown from 0.25 to 1.
  s.w.Run(0.6f);
  EXPECT_FALSE(s.spoon->bEmpty);
  EXPECT_EQ(s.spoon->testDistance, 1);
  // Put down outside the dish.
  s.WorkingEndTo(Vector3(0, 1, 0));
  s.WorkingEndTo(Vector3(4, 1, 0));  // round the dish, not into it again
  // Stopping 0.8 above the plate place is inside the carrying reach of 1 but outside the empty
  // reach of 0.25, so the put-down depends on the wider one.
  s.WorkingEndTo(kPlace + Vector3(0, 0.8f, 0), 20, 10);
  s.w.Run(2.2f);
  EXPECT_EQ(s.w.rec().Texts(), (std::vector<std::string>{"NextPhase SD1", "NextPhase EndDrag"}));
  EXPECT_EQ(s.sd1->parent()->name(), "Place1");
  EXPECT_EQ(s.spoon->activeItem.get(), nullptr);
  s.w.Run(0.6f);
  EXPECT_TRUE(s.spoon->bEmpty);
  EXPECT_FALSE(s.spoon->bIskoriscen);
  EXPECT_EQ(s.spoon->testDistance, 0.25f);
  s.w.finger.Up();
  s.w.Run(0.7f);
  EXPECT_EQ(s.spoon->transform().parent()->gameObject()->name(), "Shelf");
  EXPECT_EQ(s.spoon->transform().GetSiblingIndex(), 1);
}

TEST(Spoon, TheSearchRadiusIsStrictAndTiesGoToTheEarlierDumpling) {
  for (bool tie : {false, true}) {
    SCOPED_TRACE(tie ? "two at one place" : "exactly at the radius");
    SpoonWorld s;
    s.Open(tie ? kSD1 : kSD2);
    // SD2 comes first in the list, so its win in the tie shows that list order decides, not name
    // or creation order.
    s.spoon->TargetPoint = {&s.sd2->transform(), &s.sd1->transform()};
    s.Grab();
    s.WorkingEndTo(Vector3(-0.5f, 1.5f, 0));
    // Parks the working end 1 above SD1, out of reach, so nothing is picked up before the
    // distances are set.
    s.WorkingEndTo(kSD1 + Vector3(0, 1, 0), 20, 60);
    Vector3 t = s.Test();
    if (tie) {
      s.sd1->transform().SetPosition(t + Vector3(0.1f, 0, 0));
      s.sd2->transform().SetPosition(t + Vector3(0.1f, 0, 0));
    } else {
      s.sd2->transform().SetPosition(t + Vector3(0.25f, 0, 0));
      Vector3 p = s.sd2->transform().position();
      // The reach is computed from the placed position with the same float steps as the search, so
      // both values are equal and rounding cannot let the dumpling in.
      s.spoon->testDistance = Vector2::Distance(Vector2(t.x, t.y), Vector2(p.x, p.y));
    }
    s.w.Run(0.6f);
    if (tie) {
      EXPECT_EQ(s.w.rec().Texts(), (std::vector<std::string>{"NextPhase SD2"}));
    } else {
      EXPECT_TRUE(s.w.rec().entries.empty());
    }
  }
}

TEST(Spoon, ReleasedDuringAPickUpTheDumplingStillFlowsIntoTheSpoonOnItsWayHome) {
  SpoonWorld s;
  s.Open();
  s.Grab();
  s.WorkingEndTo(Vector3(-0.5f, 1.5f, 0));
  s.WorkingEndTo(kSD1, 20, 0);
  // Steps single frames and stops as soon as the pick-up begins, so that the release falls in the
  // middle of it.
  for (int i = 0; i < 120 && !s.spoon->bIskoriscen; ++i) s.w.finger.Frames(1);
  ASSERT_TRUE(s.spoon->bIskoriscen);
  s.w.finger.Up();
  EXPECT_TRUE(s.spoon->bMovingBack);
  s.w.Run(0.7f);
  EXPECT_TRUE(s.w.rec().Has("NextPhase SD1"));
  EXPECT_EQ(s.sd1->parent(), s.spoon->gameObject());
  EXPECT_EQ(s.spoon->transform().position(), kHome);
}

TEST(Spoon, StoppingTheSpoonAfterTheLastPutDownCutsOffItsWait) {
  SpoonWorld s;
  s.Open();
  s.Grab();
  s.WorkingEndTo(Vector3(-0.5f, 1.5f, 0));
  s.WorkingEndTo(kSD1, 20, 3);
  s.w.Run(1.2f);
  s.WorkingEndTo(Vector3(0, 1, 0));
  s.WorkingEndTo(Vector3(4, 1, 0));
  s.WorkingEndTo(kPlace + Vector3(0, 0.8f, 0), 20, 10);
  // Stops on the frame of the message, because the wait that follows it is what the test cuts off.
  for (int i = 0; i < 300 && !s.w.rec().Has("NextPhase EndDrag"); ++i) s.w.finger.Frames(1);
  ASSERT_TRUE(s.w.rec().Has("NextPhase EndDrag"));
  // The scene stops it for good right after the message.
  s.spoon->bIskoriscen = true;
  s.spoon->bDrag = false;
  s.spoon->StartMoveBack();
  // One second would outlast the wait. A spoon still marked full, with a reach of 1, shows that
  // the end of the wait did not run.
  s.w.Run(1);
  EXPECT_FALSE(s.spoon->bEmpty);
  EXPECT_TRUE(s.spoon->bIskoriscen);
  EXPECT_EQ(s.spoon->testDistance, 1);
  EXPECT_EQ(s.spoon->transform().position(), kHome);
  // The finger was down until here, so the return home came from StartMoveBack and not from a
  // release.
  s.w.finger.Up();
}

}  // namespace

}  // namespace wok
