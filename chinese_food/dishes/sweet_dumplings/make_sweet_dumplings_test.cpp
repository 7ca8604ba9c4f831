// The sweet-dumpling shaping scene: its step names, the pin's stretching, the four pieces played
// by gestures, the tint from the chosen flavour and what Next and Yes undo.
#include <gtest/gtest.h>

#include <set>

#include "chinese_food/data/items_colors.h"
#include "chinese_food/dishes/sweet_dumplings/make_sweet_dumplings_scene.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/rolling_pin.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/frame/scroll_menu_drag_item.h"
#include "chinese_food/frame/tutorial.h"
#include "chinese_food/testing/dish_test_app.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace wok {
namespace {

using testing::DishTestApp;

// Opens the scene with flavour 2 before each test and plays it by gestures or by direct step
// names. Tutorial steps are sampled into `hints` after each frame of Run, because a hint can be
// replaced before the test gets to look at it.
struct Shaping : ::testing::Test {
  DishTestApp d;
  MakeSweetDumplingsScene* scene = nullptr;
  std::set<int> hints;  // tutorial steps asked for while the test ran frame by frame
  int lastHint = -1;

  void Open(int flavour) {
    GameData::selectedFlavor = flavour;
    d.Open("MakeSweetDumplings", 0.5f);
    scene = gb::FindObjectOfType<MakeSweetDumplingsScene>();
    ASSERT_NE(scene, nullptr);
    ClearHints();
    // Forgetting the last step makes Note record the one already showing, so a freshly opened
    // scene starts with {0}.
    lastHint = -1;
    Note();
  }
  void SetUp() override { Open(2); }

  void Run(float seconds) {
    for (float t = 0; t < seconds; t += d.app.dt) {
      d.app.Frames(1);
      Note();
    }
  }
  void Note() {
    // A step is recorded when it differs from the last one seen, so a hint that stays up counts
    // once.
    if (Tutorial* tut = Tutorial::Instance.get().get())
      if (tut->phase != lastHint) hints.insert(lastHint = tut->phase);
  }
  void ClearHints() {
    hints.clear();
    // The step still showing is taken as already seen; otherwise the next Note would put it
    // straight back into the emptied set.
    if (Tutorial* tut = Tutorial::Instance.get().get()) lastHint = tut->phase;
  }
  gb::Vector2 ScreenOf(const std::string& path) {
    gb::Vector2 p;
    gb::SceneObject* o = d.app.engine().Find(path);
    EXPECT_TRUE(o && d.app.engine().ScreenPointOf(*o, p)) << path;
    return p;
  }
  gb::Transform& Piece(int n) { return *scene->Dough[n - 1]; }
  // Strokes of the pin up and down over the board, `moves` drag events in all.
  void Roll(int moves) {
    gb::Vector2 p = ScreenOf("RollingPin");
    auto g = d.app.gestures();
    g.Down(p);
    gb::Vector2 at = p;
    // Strokes come in blocks of 40, so the count is rounded up: 260 gives seven strokes, 280
    // moves, and 140 gives 160.
    for (int done = 0; done < moves; done += 40) {
      gb::Vector2 to = at.y > p.y ? p : gb::Vector2(p.x, p.y + 400);
      at = g.MoveAlong(at, to, 40);
      Note();
    }
    g.Up(at);
  }
  // One piece all the way: onto the board, rolled, filled with `filling`, four pinches.
  void MakePiece(int n, int filling) {
    ASSERT_TRUE(d.Drag("Dough" + std::to_string(n), "DoughPos"));
    Run(1.5f);
    // At 60 events a second 240 moves stretch a piece fully, so this finishes the rolling with
    // some to spare.
    Roll(260);
    // Covers the pin's half-second fade and the one-second wait before its parent is switched off.
    Run(2.5f);
    ASSERT_TRUE(d.Drag("Item" + std::to_string(filling) + "/Item", "FillPos"));
    Run(3.5f);
    for (int k = 0; k < 4; ++k) {
      ASSERT_TRUE(d.TapOn("Dough" + std::to_string(n)));
      Run(0.6f);
    }
    Run(1.5f);
  }
};

TEST_F(Shaping, APieceOnTheBoardBringsThePinAndStepNamesNamingNoPieceChangeNothing) {
  for (const char* step : {"D", "D0", "D5", "Dx", "Crust"}) scene->NextPhase(step);
  EXPECT_EQ(scene->phase, 0);
  // Five names but four warnings: "Crust" does not begin with "D", so it matches no branch and is
  // not logged.
  EXPECT_EQ(d.app.LogCount("MakeSweetDumplingsScene: no dough piece in"), 4);

  scene->NextPhase("D3");
  EXPECT_EQ(scene->phase, 1);
  EXPECT_EQ(DragItem::OneItemEnabledNo.get(), 0);
  EXPECT_EQ(scene->animKneadDough.get(), Piece(3).gameObject()->GetComponent<gb::Animator>());
  // Longer than the half-second fade, after which the pin is enabled.
  Run(0.7f);
  EXPECT_TRUE(scene->rollingPin->transform().parent()->gameObject()->activeSelf());
  EXPECT_TRUE(scene->rollingPin->bEnabled);
  EXPECT_EQ(scene->imgRollingPin->color, gb::Color::white());
  EXPECT_EQ(scene->rollingPin->transform().position(), scene->rollingPinStartPos);
  EXPECT_TRUE(hints.count(1));

  // A filling on the piece hides the strip; "End" unlocks the remaining pieces.
  scene->NextPhase("F2");
  Note();
  EXPECT_TRUE(hints.count(3));
  scene->NextPhase("End");
  EXPECT_EQ(scene->phase, 2);
  EXPECT_EQ(DragItem::OneItemEnabledNo.get(), 1);
}

TEST_F(Shaping, ThePinStretchesThePieceInStrokesAndEndsAfterFourSecondsOfRolling) {
  ASSERT_TRUE(d.Drag("Dough1", "DoughPos"));
  Run(1.5f);
  ASSERT_EQ(scene->phase, 1);
  // A step without the pin's flag set stretches nothing.
  scene->OnStretchDough();
  EXPECT_EQ(scene->normalisedTime, 0);

  Roll(120);  // two seconds of drag events
  Run(1.5f);
  const float half = scene->normalisedTime;
  // 120 events of 1/60 s at a quarter per second come to 0.5; the idle time after them adds
  // nothing.
  EXPECT_NEAR(half, 0.5f, 0.03f);
  // The clip grows the piece from 1 to 2.4, so half way it stands at 1.7.
  EXPECT_NEAR(Piece(1).localScale.x, 1 + 1.4f * half, 0.05f);  // held between strokes
  EXPECT_FALSE(d.app.Logged("CEndStretching"));

  Roll(140);
  // The strokes run on past the 240th move, yet the ending must start just once.
  EXPECT_EQ(d.app.LogCount("CEndStretching"), 1);
  EXPECT_GE(scene->normalisedTime, 1);
  EXPECT_NEAR(Piece(1).localScale.x, 2.4f, 0.01f);
  // The ending needs about 1.5 s: half a second of fading, then one second before the pin's parent
  // goes off.
  Run(2);
  EXPECT_FALSE(scene->rollingPin->bEnabled);
  EXPECT_FALSE(scene->rollingPin->transform().parent()->gameObject()->activeSelf());
  EXPECT_TRUE(scene->scrollMenu->gameObject()->activeSelf());
  EXPECT_TRUE(ScrollMenuDragItem::bEnableDrag.get());
  EXPECT_TRUE(hints.count(2));
}

TEST_F(Shaping, FourPiecesByGesturesFinishTheSceneAndHintsOneToThreeComeForTheFirstOnly) {
  // Step 0 is what Open recorded; the check after the first piece skips it by starting at
  // lower_bound(1).
  EXPECT_EQ(hints, std::set<int>{0});
  MakePiece(2, 1);
  EXPECT_EQ(scene->phase, 2);
  EXPECT_EQ((std::set<int>{1, 2, 3}), (std::set<int>(hints.lower_bound(1), hints.end())));
  // The finished piece is shrunk to 0.6 of its rolled size, 1.44, on its way to the tray.
  EXPECT_NEAR(Piece(2).localScale.x, 2.4f * 0.6f, 0.01f);
  EXPECT_EQ(Piece(2).parent()->gameObject()->name(), "Tray");
  EXPECT_EQ(DragItem::OneItemEnabledNo.get(), 1);
  ClearHints();

  // The pieces are taken out of order, 2, 1, 4, 3, since `phase` counts finished pieces and not
  // their numbers.
  MakePiece(1, 2);
  MakePiece(4, 3);
  MakePiece(3, 4);
  // The message is evaluated only when the check fails, that is when the set has a first element
  // to read.
  EXPECT_TRUE(hints.empty()) << *hints.begin();
  EXPECT_EQ(scene->phase, 8);
  EXPECT_TRUE(d.app.Logged("Kraj IGRE"));
  EXPECT_EQ(d.app.LogCount("CEndStretching"), 4);
  EXPECT_TRUE(scene->animButtonNext->gameObject()->activeSelf());
  EXPECT_EQ(d.Count("play ActionCompleted"), 1);
  for (int n = 1; n <= 4; ++n)
    EXPECT_FALSE(Piece(n).gameObject()->FindChild("Filling")->activeSelf()) << n;
}

TEST_F(Shaping, TheChosenFlavourTintsEveryPieceAndNoFlavourLeavesThemAsBuilt) {
  // Index 2 is the flavour that SetUp opened the scene with.
  const gb::Color c = scene->sweetDumplingsDoughColors->colors[2];
  for (int n = 1; n <= 4; ++n)
    for (gb::Image* img : Piece(n).gameObject()->GetComponentsInChildren<gb::Image>(true))
      EXPECT_EQ(img->color, c) << n << " " << img->gameObject()->name();

  Open(-1);
  // The lookup for -1 fails at the first picture, which ends the tinting, so all four pieces must
  // still be white.
  EXPECT_TRUE(d.app.Logged("MakeSweetDumplingsScene: no colour -1"));
  for (int n = 1; n <= 4; ++n)
    for (gb::Image* img : Piece(n).gameObject()->GetComponentsInChildren<gb::Image>(true))
      EXPECT_EQ(img->color, gb::Color::white()) << n;
}

// Counts the handlers on the pin's static event before and after leaving, once by Next and once by
// Yes. "D1" is sent first so that the drag lock stands at 0 and the -1 found afterwards can only
// come from leaving.
TEST_F(Shaping, NextAndYesLetGoOfThePinAndOpenEveryDragItem) {
  const std::size_t before = RollingPin::OnStretchDough->count();
  scene->NextPhase("D1");
  scene->ButtonNextClicked();
  EXPECT_EQ(RollingPin::OnStretchDough->count(), before - 1);
  EXPECT_EQ(DragItem::OneItemEnabledNo.get(), -1);
  EXPECT_TRUE(d.app.Logged("Load Next"));

  Open(2);
  // Counted afresh, because the reopened scene has added its own handler.
  const std::size_t again = RollingPin::OnStretchDough->count();
  scene->NextPhase("D1");
  scene->ButtonHomeYesClicked();
  EXPECT_EQ(RollingPin::OnStretchDough->count(), again - 1);
  EXPECT_EQ(DragItem::OneItemEnabledNo.get(), -1);
}

}  // namespace
}  // namespace wok
