/*
 * Plays the sauce scene through simulated taps and drags and checks cutting, grinding, mixing and
 * navigation. SauceStep loads the scene and offers access to the knife, board and slots; Shaker
 * adds the salt and its ring of stars. Tests advance time by running the app, because slides and
 * glides take place over several frames. Some set indexOfIngridient directly to skip earlier
 * ingredients, and log lines serve as evidence of steps that leave no other trace.
 */
#include "pizza/steps/sauce_scene_cotroller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/physics2d.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/scenes/pizza_assets.h"
#include "pizza/steps/ingridient_drag_controller.h"
#include "pizza/steps/knife.h"
#include "pizza/steps/ladle.h"
#include "pizza/steps/obj_for_cutting.h"
#include "pizza/steps/salt_and_pepper_controller.h"
#include "pizza/steps/salt_pepper_collider.h"
#include "pizza/testing/pizza_world.h"

namespace pizza {

using namespace gb;
namespace {

// Log lines that are exactly `text`.
int Lines(testing::PizzaWorld& world, const std::string& text) {
  int n = 0;
  for (const auto& line : world.app.engine().log().lines()) n += line.text == text ? 1 : 0;
  return n;
}

// The short run after loading lets Start and the first frames happen before a test touches
// anything.
struct SauceStep : ::testing::Test {
  testing::PizzaWorld world;
  void SetUp() override {
    world.Enter();
    world.Load("MakeSauce");
    world.app.Run(0.6f);
  }
  SauceSceneCotroller* sauce() { return world.controller<SauceSceneCotroller>(); }
  Knife* knife() { return world.On<Knife>("Knife"); }
  ObjForCutting* board() { return world.On<ObjForCutting>("Canvas/PanelCut"); }
  IngridientDragController* slot(const std::string& name) {
    return world.On<IngridientDragController>(name);
  }
  // The knife dragged down the current line, well past its bottom end.
  void CutCurrentLine(float seconds = 0.4f) {
    // Aims from the current line's top end as seen on screen and keeps its x, so the drag runs
    // straight down. It needs a line on the board, so the piece must have arrived first.
    const Point* line = board()->current();
    ASSERT_NE(line, nullptr);
    Vector2 top;
    ASSERT_TRUE(world.app.engine().ScreenPointOf(*line->p1, top));
    world.DragTo("Knife", {top.x, 300}, seconds);
  }
  // The names of the pieces as each arrives on the board.
  std::string PieceOnBoard() {
    SceneObject* piece = knife()->forCut.get();
    return piece ? piece->name() : "";
  }
};

// Each case lists the lines of each piece and the template it must come from, so both the order of
// the pieces and the number of drags are checked.
TEST_F(SauceStep, PiecesComeFromTheirTemplatesAndEachLineNeedsItsOwnDrag) {
  struct Case {
    const char* name;
    bool cutHorizontal;
    int pieces;
    std::vector<int> linesPerPiece;
    std::vector<std::string> templates;
  };
  const Case cases[] = {
      {"horizontal second piece", true, 2, {3, 2}, {"Tomato(Clone)", "TomatoHorizontal(Clone)"}},
      {"both from the upright template", false, 2, {3, 3}, {"Tomato(Clone)", "Tomato(Clone)"}},
      {"one piece of one line", false, 1, {1}, {"One(Clone)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.Load("MakeSauce");
    world.app.Run(0.6f);
    IngridientDragController* tomato = slot("tomato");
    tomato->ingridient.cutHorizontal = c.cutHorizontal;
    tomato->ingridient.intCuttingTimes = c.pieces;
    tomato->RemainingCutts = c.pieces;
    // The single-line case swaps in its own template, as the recipe's tomato has three lines.
    if (c.linesPerPiece[0] == 1)
      tomato->ingridient.prefabIfForCut = SauceCutPiece("One", "Plain", {0});
    // The controller works from its own copy of the ingredient, made in Start, so the changes to
    // the slot's ingredient have to be copied over.
    sauce()->currentIngridient = tomato->ingridient;
    ASSERT_TRUE(world.Tap("tomato"));
    EXPECT_TRUE(world.Shown("Canvas/PanelCut"));
    EXPECT_FALSE(world.Shown("Canvas/MakeSauce"));
    // Leaves time for the piece to slide in, which takes at least 1 s, and for the knife to settle
    // on the first line.
    world.app.Run(2.2f);
    int cuts = 0;
    for (int piece = 0; piece < c.pieces; ++piece) {
      SCOPED_TRACE(piece);
      EXPECT_EQ(PieceOnBoard(), c.templates[static_cast<std::size_t>(piece)]);
      EXPECT_EQ(board()->count(), c.linesPerPiece[static_cast<std::size_t>(piece)]);
      // The count falls when the next piece is brought, not when the current one is begun: for two
      // pieces it reads 2, then 1.
      EXPECT_EQ(tomato->RemainingCutts, c.pieces - piece);
      for (int line = 0; line < c.linesPerPiece[static_cast<std::size_t>(piece)]; ++line) {
        EXPECT_EQ(board()->index, line);
        CutCurrentLine();
        world.app.Run(1.2f);
      }
      // A piece's last line logs "KRAJ" instead of "Cut". Lines {3, 2} give 2 + 1 = 3 cuts and two
      // ends; a piece with one line gives no "Cut" at all.
      cuts += c.linesPerPiece[static_cast<std::size_t>(piece)] - 1;
      // The longer wait covers the arrival of another piece; after the last one only the return to
      // the table remains.
      world.app.Run(piece + 1 < c.pieces ? 3.2f : 1.1f);
    }
    EXPECT_EQ(Lines(world, "Cut"), cuts);
    EXPECT_EQ(Lines(world, "KRAJ"), c.pieces);
    EXPECT_TRUE(world.app.Logged("Cutting finished"));
    EXPECT_EQ(tomato->RemainingCutts, 0);
    EXPECT_TRUE(tomato->enabledForDrag);
    EXPECT_TRUE(world.Shown("Canvas/MakeSauce"));
    EXPECT_TRUE(world.Shown("Canvas/MakeSauce/tomato/Cutted"));
    // Cleared so that the next case counts its own lines only.
    world.app.engine().log().Clear();
  }
}

// Covers two ways a line could be skipped: holding the knife at the bottom, and touching a line
// end before the knife has reached its next start.
TEST_F(SauceStep, OneDragNeverCutsTwoLinesAndALineEndWhileGlidingIsIgnored) {
  ASSERT_TRUE(world.Tap("tomato"));
  world.app.Run(2.2f);
  // Held at the bottom for two seconds: only the first line is cut.
  CutCurrentLine(2.5f);
  EXPECT_EQ(board()->index, 1);
  EXPECT_TRUE((*board()->points)[0].cutted);
  EXPECT_EQ(Lines(world, "Cut"), 1);
  // The knife glides to the next line: a line end reached now changes nothing.
  world.app.Run(1.2f);
  SceneObject* end = world.Anywhere("Canvas/PanelCut/Tomato(Clone)/endPoint1");
  ASSERT_NE(end, nullptr);
  CutCurrentLine();
  EXPECT_EQ(board()->index, 2);
  // Stops in the middle of the glide, when moveenabled is false; the trigger is then called by
  // hand to imitate touching a line end.
  world.app.Run(0.2f);
  ASSERT_FALSE(knife()->moveenabled);
  knife()->OnTriggerEnter2D(end->GetComponent<Collider2D>());
  EXPECT_EQ(board()->index, 2);
  EXPECT_FALSE((*board()->points)[2].cutted);
  EXPECT_FALSE(world.app.Logged("KRAJ"));
}

// Pulls the knife up and to the right, away from the line; it must stay on the top end in both
// axes and cut nothing.
TEST_F(SauceStep, TheKnifeSlidesOnlyBetweenTheLineEnds) {
  ASSERT_TRUE(world.Tap("tomato"));
  world.app.Run(2.2f);
  const Point line = *board()->current();
  const Vector3 top = line.p1->transform().position();
  Vector2 topScreen;
  ASSERT_TRUE(world.app.engine().ScreenPointOf(*line.p1, topScreen));
  world.DragTo("Knife", {topScreen.x + 300, 1900}, 0.3f);
  EXPECT_NEAR(knife()->transform().position().x, top.x, 1e-4f);
  EXPECT_NEAR(knife()->transform().position().y, top.y, 1e-4f);
  EXPECT_EQ(board()->index, 0);
}

struct Shaker : SauceStep {
  SaltAndPepperController* sapc() { return world.On<SaltAndPepperController>("salt"); }
  SaltPepperCollider* star(int k) {
    return world.On<SaltPepperCollider>("salt/Star" + std::to_string(k));
  }
  // The salt made the current ingredient and tapped over the bowl.
  void OverTheBowl() {
    // Index 4 is the salt's slot, and stars count only while the drag controller's index equals
    // it.
    sauce()->indexOfIngridient = 4;
    slot("salt")->enabledForDrag = true;
    ASSERT_TRUE(world.Tap("salt"));
    world.app.Run(1.1f);
    ASSERT_TRUE(sapc()->onRightPlaceForUse);
  }
  bool StarShown(int k) {
    auto* image = world.On<Image>("salt/Star" + std::to_string(k));
    return image && image->enabled();
  }
};

// Eight stars and two circles need 16 passes. Zero circles still need 8, since the count is
// lowered before it's tested.
TEST_F(Shaker, CirclesCountOnlyTheArmedStarInOrder) {
  struct Case {
    int circleTimes;
    int passesToFinish;
  };
  for (Case c : {Case{2, 16}, Case{0, 8}, Case{1, 8}}) {
    SCOPED_TRACE(c.circleTimes);
    world.Load("MakeSauce");
    world.app.Run(0.6f);
    sapc()->circleTimes = c.circleTimes;
    // Start has already copied circleTimes, so remainingTimes has to be set as well.
    sapc()->remainingTimes = c.circleTimes;
    OverTheBowl();
    ASSERT_EQ(sapc()->collidersForCircling.size(), 8u);
    for (int k = 0; k < 8; ++k) EXPECT_TRUE(StarShown(k));
    for (int pass = 0; pass < c.passesToFinish; ++pass) {
      SCOPED_TRACE(pass);
      // Sent before the right star on each pass, to show that an unarmed star neither advances the
      // ring nor disarms the current one.
      const int k = pass % 8;
      // The next-but-one star does nothing.
      star((k + 2) % 8)->PassedColl();
      EXPECT_EQ(sapc()->indexForNext, k);
      EXPECT_TRUE(star(k)->collBehindPassed);
      EXPECT_FALSE(world.app.Logged("FINISH"));
      star(k)->PassedColl();
      // After the eighth of 16 passes the second circle begins: all stars show again, star 0 is
      // armed and one circle remains.
      if (pass == 7 && c.passesToFinish == 16) {
        for (int s = 0; s < 8; ++s) EXPECT_TRUE(StarShown(s));
        EXPECT_TRUE(star(0)->collBehindPassed);
        EXPECT_EQ(sapc()->remainingTimes, 1);
      }
    }
    EXPECT_TRUE(world.app.Logged("FINISH"));
    EXPECT_FALSE(sapc()->onRightPlaceForUse);
    EXPECT_FALSE(world.Shown("salt/Star0"));
    world.app.Run(1.5f);
    EXPECT_EQ(sauce()->indexOfIngridient, 5);
    EXPECT_TRUE(world.app.Logged("Napravljen sos"));
    world.app.engine().log().Clear();
  }
}

// The armed star is refused first away from the bowl, then with another ingredient current; it
// must stay armed so that the third try counts.
TEST_F(Shaker, StarsDoNotCountBeforeTheShakerIsOverTheBowlOrOutOfTurn) {
  star(0)->PassedColl();
  EXPECT_EQ(sapc()->indexForNext, 0);
  EXPECT_TRUE(star(0)->collBehindPassed);
  OverTheBowl();
  sauce()->indexOfIngridient = 3;
  star(0)->PassedColl();
  EXPECT_EQ(sapc()->indexForNext, 0);
  sauce()->indexOfIngridient = 4;
  star(0)->PassedColl();
  EXPECT_EQ(sapc()->indexForNext, 1);
}

// 500 steps of 0.002 fill the slider and one more call shows the button. The range 500 to 502
// allows for float rounding, and the cap of 600 keeps a failure from looping forever.
TEST_F(SauceStep, MixingShowsTheFinishButtonOnlyAfterAllIngredientsAndAFullSlider) {
  EXPECT_FALSE(world.On<Ladle>("ladle")->fillreadyforMixing);
  EXPECT_FALSE(world.Shown("Canvas/MakeSauce/slider"));
  // Five is the recipe's length, so this stands for all ingredients being in the bowl.
  sauce()->indexOfIngridient = 5;
  sauce()->CheckIfAllIngridientsAreInBowl();
  EXPECT_TRUE(world.Shown("Canvas/MakeSauce/slider"));
  EXPECT_TRUE(world.On<Ladle>("ladle")->fillreadyforMixing);
  int events = 0;
  while (!world.Shown("Canvas/MakeSauce/forwardBtnFinishedSauce") && events < 600) {
    sauce()->Mix();
    ++events;
  }
  EXPECT_GE(events, 500);
  EXPECT_LE(events, 502);
  EXPECT_FLOAT_EQ(sauce()->slider->value(), 1);
}

// Going back must reopen MakeDough on its stretching panel, with the manager's index changed from
// 3 to 2 by the time it's read.
TEST_F(SauceStep, NavigationBackLogsForwardGoesToTheOvenAndTheDoughReopensStretched) {
  sauce()->back();
  EXPECT_TRUE(world.app.Logged("Trenutno se vratiti na mozete"));
  EXPECT_EQ(SceneManager::GetActiveScene().name, "MakeSauce");
  sauce()->GoBackOnDoughStretchScene();
  world.app.Run(0.1f);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "MakeDough");
  EXPECT_EQ(world.manager()->indexOfScene, 2);
  EXPECT_TRUE(world.Shown("Canvas/doughStretching"));
  world.Load("MakeSauce");
  world.app.Run(0.1f);
  sauce()->Forward();
  world.app.Run(0.1f);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "BakeAndSeasonings");
}

}  // namespace
}  // namespace pizza
