#include "kitchen/mini_games/mini_game_slice_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_line_renderer.h"
#include "kitchen/data/global_variables.h"
#include "kitchen/mini_games/mini_game_timer.h"
#include "kitchen/result/end_screen_manager.h"
#include "kitchen/testing/phase_scene.h"

namespace kitchen {

using namespace gb;
namespace {

struct Slice : ::testing::Test {
  testing::KitchenApp k;
  MiniGameSliceManager* slice() {
    return k.Find("MiniGameManager")->GetComponent<MiniGameSliceManager>();
  }
  const std::vector<QualityOfPhase>& records() { return QualityManager::qualities.get(); }
  Vector2 Piece(int i) {
    return k.Find("Parts/Part" + std::to_string(i))
        ->GetComponent<RectTransform>()
        ->anchoredPosition();
  }
  // A stroke between two world points.
  void Stroke(Vector3 from, Vector3 to) {
    k.DragPoints(testing::ScreenOf(from), testing::ScreenOf(to));
  }
};

TEST_F(Slice, ThreeCutsAlongTheLinesMoveThePiecesAndScore) {
  testing::StartPhase(k, "Salad", 0);  // Tomato: three horizontal lines over four slices
  Vector2 before[4];
  for (int i = 0; i < 4; ++i) before[i] = Piece(i);
  EXPECT_TRUE(k.Active("Lines/Line0"));
  EXPECT_FALSE(k.Active("Lines/Line1"));
  for (int line = 0; line < 3; ++line) {
    std::string l = "Lines/Line" + std::to_string(line);
    ASSERT_TRUE(k.Drag(l + "/P1", l + "/P2")) << l;
    EXPECT_FALSE(k.Active(l));
  }
  EXPECT_EQ((Piece(0) - before[0]).y, -90);
  EXPECT_EQ((Piece(1) - before[1]).y, -60);
  EXPECT_EQ((Piece(2) - before[2]).y, -30);
  EXPECT_EQ((Piece(3) - before[3]).y, 0);
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].phaseName, "沿着线切");
  EXPECT_EQ(records()[0].quality, Quality::Perfect);
  EXPECT_TRUE(slice()->gameDone);
  k.Run(3.85f + 1.35f);
  EXPECT_EQ(k.Scene(), "DragTheIngredients");  // the Salad's second phase
}

TEST_F(Slice, VerticalCutsMoveThePiecesLeft) {
  testing::StartPhase(k, "Bread", 1);  // Flour: two vertical lines over three pieces
  Vector2 before = Piece(0);
  ASSERT_TRUE(k.Drag("Lines/Line0/P2", "Lines/Line0/P1"));  // either way
  ASSERT_TRUE(k.Drag("Lines/Line1/P1", "Lines/Line1/P2"));
  EXPECT_EQ((Piece(0) - before).x, -20);
  EXPECT_EQ((Piece(1)).x - 0, -10);
  EXPECT_EQ(records().size(), 1u);
}

TEST_F(Slice, TheStrokesTolerance) {
  testing::StartPhase(k, "Salad", 0);
  MiniGameSliceManager* s = slice();
  Vector3 p1 = s->point1, p2 = s->point2;
  // Pressed at equal distance from both ends: counted from end 1.
  Vector3 middle = (p1 + p2) * 0.5f;
  Stroke(middle, middle);
  EXPECT_EQ(s->startPointIndex, 1);
  // A stroke that falls short: d above the threshold and no lenient pass (too short).
  Stroke(p1, p1 + Vector3(0.3f, 0, 0));
  EXPECT_TRUE(k.Active("Lines/Line0"));
  // Along the line from its end but 1.2 world units short: the lenient test passes it.
  Stroke(p1, p2 - Vector3(1.2f, 0, 0));
  EXPECT_FALSE(k.Active("Lines/Line0"));
  // With a threshold of 0.5 the lenient test can never accept.
  s->threshold = 0.5f;
  Vector3 q1 = s->point1, q2 = s->point2;
  Stroke(q1, q2 - Vector3(1.2f, 0, 0));
  EXPECT_TRUE(k.Active("Lines/Line1"));
  // d exactly equal to the threshold is rejected, just below it accepted.
  s->threshold = 0.2f;
  Stroke(q1, q2 - Vector3(0.3f, 0, 0));
  EXPECT_TRUE(k.Active("Lines/Line1"));
  float dx = s->startPoint.x - q1.x, dy = s->startPoint.y - q1.y;
  float ex = s->mousePos.x - q2.x, ey = s->mousePos.y - q2.y;
  float d = std::sqrt(dx * dx + dy * dy) + std::sqrt(ex * ex + ey * ey);
  s->threshold = d;
  s->MouseUp();
  EXPECT_TRUE(k.Active("Lines/Line1"));
  s->threshold = std::nextafter(d, 10.0f);
  s->MouseUp();
  EXPECT_FALSE(k.Active("Lines/Line1"));
}

TEST_F(Slice, TheStrokeIsDrawnWhileTheFingerMoves) {
  testing::StartPhase(k, "Salad", 0);
  auto* line = k.Find("Canvas/Stroke")->GetComponent<UILineRenderer>();
  Gestures g = k.app().gestures();
  Vector2 from = k.PointOf("Lines/Line0/P1");
  g.Down(from);
  g.MoveAlong(from, from + Vector2(200, 0), 10);
  EXPECT_NEAR(line->points[0].x, 180, 1e-3);  // from where the drag began, in canvas units
  EXPECT_EQ(line->points[1], Vector2(0, 0));
  g.Up(from + Vector2(200, 0));
  EXPECT_EQ(line->points[0], Vector2(0, 0));  // the stroke goes
}

TEST_F(Slice, ATimeOutFailsAndLaterStrokesAreIgnored) {
  testing::StartPhase(k, "Salad", 0);  // 12 s
  k.Run(12.05f);
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].quality, Quality::Failed);
  EXPECT_TRUE(slice()->gameDone);
  EXPECT_TRUE(EndScreenManager::failed);
  ASSERT_TRUE(k.Drag("Lines/Line0/P1", "Lines/Line0/P2"));
  EXPECT_TRUE(k.Active("Lines/Line0"));
  k.Run(3.8f + 1.35f);
  EXPECT_EQ(k.Scene(), "EndGameScreen");
}

TEST_F(Slice, AScoredFailedAddsASecondFailedRecord) {
  testing::StartPhase(k, "Salad", 0);
  ASSERT_TRUE(k.Drag("Lines/Line0/P1", "Lines/Line0/P2"));
  ASSERT_TRUE(k.Drag("Lines/Line1/P1", "Lines/Line1/P2"));
  k.Run(9.7f);  // under a fifth of the 12 s left
  ASSERT_TRUE(k.Drag("Lines/Line2/P1", "Lines/Line2/P2"));
  ASSERT_EQ(records().size(), 2u);
  EXPECT_EQ(records()[0].quality, Quality::Failed);
  EXPECT_EQ(records()[1].quality, Quality::Failed);
  EXPECT_TRUE(EndScreenManager::failed);
}

}  // namespace
}  // namespace kitchen
