/*
 * Plays whole drags of two dough pieces with a simulated finger and checks where they end up,
 * which parent and scale they get and which messages are recorded. `DoughWorld` builds the board,
 * the tray places and the limits, then opens the class-wide switch that dragging needs. Its `Drag`
 * can leave the finger down, which the snapping tests use because a place is taken during the
 * drag, not on release.
 */
#include "chinese_food/frame/raw_dough_cut.h"

#include <gtest/gtest.h>

#include "chinese_food/testing/tool_world.h"

using namespace gb;

namespace wok {

using namespace wok::testing;

namespace {

// Two cut pieces lying on the board (their holder's parent has scale 0.8), a tray of two
// places above, the limits at y = 3 (top) and y = -3 (bottom).
constexpr Vector3 kPiece1{-1, -1, 0};
constexpr Vector3 kPiece2{1, -1, 0};

struct DoughWorld {
  ToolWorld w;
  Ref<RawDoughCut> p1, p2;
  Ref<SceneObject> place1, place2, board;

  void Open() {
    w.Open([this] {
      SceneObject::Create("DoughMovementLimit")->transform().SetPosition(Vector3(0, 3, 0));
      SceneObject* bottom = ToolsFixture::Point("BotLimit", nullptr, Vector3(0, -3, 0));
      board = SceneObject::Create("Board");
      board->transform().localScale = Vector3(0.8f, 0.8f, 1);
      place1 = ToolsFixture::Point("Place1", nullptr, Vector3(-1, 2, 0));
      place2 = ToolsFixture::Point("Place2", nullptr, Vector3(1, 2, 0));
      int i = 0;
      for (Vector3 at : {kPiece1, kPiece2}) {
        SceneObject* holder = ToolsFixture::Point("Cut" + std::to_string(i), board.get(), at);
        SceneObject* o = ToolsFixture::Box("DoughCut", holder, at, {0.8f, 0.8f}, Color::white());
        auto* d = o->AddComponent<RawDoughCut>();
        d->TargetPoint = {&place1->transform(), &place2->transform()};
        d->BotMovementLimit = &bottom->transform();
        // The piece is its own test point, so its pivot is what stops at the bottom limit.
        d->TestBotMovementLimit = &o->transform();
        (i++ == 0 ? p1 : p2) = d;
      }
    });
    RawDoughCut::bEnabled = true;
  }
  void Drag(Vector3 from, Vector3 to, bool lift = true, int hold = 60) {
    w.finger.Down(from);
    w.finger.MoveTo(to, 20);
    w.finger.Frames(hold);
    if (lift) w.finger.Up();
  }
};

TEST(RawDoughCut, APieceFliesIntoAFreePlaceReportsDoughAndStaysThere) {
  DoughWorld d;
  d.Open();
  EXPECT_EQ(d.p1->StartPosition, kPiece1);
  // Taken from the board above the holder, not from the piece itself.
  EXPECT_EQ(d.p1->StartScale, Vector3(0.8f, 0.8f, 1));
  d.Drag(kPiece1, Vector3(-1, 1.8f, 0), false, 0);
  // The finger rests 0.2 below the first place. The flight begins when a target test notices it,
  // so frames are run until then, 120 at most.
  for (int i = 0; i < 120 && !d.p1->bIskoriscen; ++i) d.w.finger.Frames(1);
  ASSERT_TRUE(d.p1->bIskoriscen);
  EXPECT_FALSE(d.p1->bDrag);
  d.w.finger.MoveTo(Vector3(2, -2, 0), 10);  // whatever the finger does now
  d.w.finger.Up();
  // Covers the flight of about ten physics steps and the 0.1 s pause before the report.
  d.w.Run(0.4f);
  EXPECT_EQ(d.w.rec().Texts(), (std::vector<std::string>{"NextPhase Dough"}));
  EXPECT_EQ(d.p1->transform().parent(), &d.place1->transform());
  EXPECT_NEAR(d.p1->transform().localScale.x, 1.2f, 1e-4f);
  EXPECT_FALSE(d.p1->enabled());
  // The second piece cannot take the filled place; the free one is further, but in reach.
  d.Drag(kPiece2, Vector3(-0.6f, 2, 0), false, 0);
  // Keeps the finger moving 0.2 or 0.3 to the left of the second place until a target test takes
  // the piece; the cap of 200 rounds ends a failing run.
  for (int i = 0; i < 200 && !d.p2->bIskoriscen; ++i) {
    d.w.finger.MoveTo(d.w.finger.screen().x < 600 ? Vector3(0.7f, 2, 0) : Vector3(0.8f, 2, 0), 5);
  }
  d.w.finger.Up();
  d.w.Run(0.4f);
  EXPECT_EQ(d.p2->transform().parent(), &d.place2->transform());
  EXPECT_EQ(d.w.rec().Count("NextPhase Dough"), 2);
  // A placed piece ignores later drags.
  Vector3 placed = d.p1->transform().position();
  d.Drag(placed, Vector3(0, -2, 0));
  EXPECT_EQ(d.p1->transform().position(), placed);
}

TEST(RawDoughCut, ReleasedWithoutAPlaceItFliesHomeAndEndsAtScaleOne) {
  DoughWorld d;
  d.Open();
  // The nearer place is about 1.8 away here, which is out of reach.
  d.Drag(kPiece1, Vector3(-2, 0.5f, 0));
  EXPECT_TRUE(d.p1->bMovingBack);
  // With frames of 0.02 s the flight home takes about 34 of them.
  d.w.finger.Frames(40);
  EXPECT_FALSE(d.p1->bMovingBack);
  EXPECT_NEAR(Vector3::Distance(d.p1->transform().position(), kPiece1), 0, 1e-4f);
  EXPECT_EQ(d.p1->transform().parent()->gameObject()->name(), "Cut0");
  EXPECT_EQ(d.p1->transform().localScale, Vector3::one());
  EXPECT_TRUE(d.w.rec().entries.empty());
}

TEST(RawDoughCut, TheLimitsHoldTheTestPointsAndAClosedGateStopsEverything) {
  DoughWorld d;
  d.Open();
  // Without places nothing can snap the piece on its way past the tray, so the limits alone decide
  // where it stops.
  d.p1->TargetPoint = {};
  d.Drag(kPiece1, Vector3(-1, 6, 0), false);
  EXPECT_NEAR(d.p1->transform().position().y, 3, 1e-3f);  // the scene object "DoughMovementLimit"
  d.w.finger.MoveTo(Vector3(-1, -6, 0), 20);
  d.w.finger.Frames(60);
  EXPECT_NEAR(d.p1->transform().position().y, -3, 1e-3f);
  d.w.finger.Up();
  d.w.finger.Frames(40);
  RawDoughCut::bEnabled = false;
  // The drag would end 0.1 below the second place, so with the switch on the piece would be taken.
  d.Drag(kPiece2, Vector3(1, 1.9f, 0));
  EXPECT_EQ(d.p2->transform().position(), kPiece2);
  EXPECT_FALSE(d.p2->bIskoriscen);
}

TEST(RawDoughCut, APlaceExactlyAtTheReachIsOutOfReach) {
  DoughWorld d;
  d.Open();
  d.p1->TargetPoint = {};
  // The piece nears the finger by degrees. The long hold lets it come to rest, so that the
  // distance measured next stays the same during the target tests.
  d.Drag(kPiece1, Vector3(-1, 0, 0), false, 600);  // settled under the finger
  Vector3 at = d.p1->transform().position();
  d.place1->transform().SetPosition(at + Vector3(0, 0.5f, 0));
  Vector3 p = d.place1->transform().position();
  // Makes the reach equal to the distance in x and y, to the last bit.
  d.p1->testDistance = Vector2::Distance(Vector2(at.x, at.y), Vector2(p.x, p.y));
  d.p1->TargetPoint = {&d.place1->transform()};
  d.w.Run(0.3f);
  EXPECT_FALSE(d.p1->bIskoriscen);
  // The next larger float is enough to bring the place into reach, which shows that the comparison
  // is strict.
  d.p1->testDistance = std::nextafter(d.p1->testDistance, 1.0f);
  d.w.Run(0.3f);
  EXPECT_TRUE(d.p1->bIskoriscen);
  d.w.finger.Up();
}

}  // namespace

}  // namespace wok
