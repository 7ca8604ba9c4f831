// The pole-bridge walker's play in the real "Game3": the pole, the landing table, the walk, the
// flip and the cherries, the pillars' recycling, the tutorial and the end of a run.
#include "arcade/pole_bridge/movement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "arcade/pole_bridge/data_manager.h"
#include "arcade/pole_bridge/game_over_panel.h"
#include "arcade/pole_bridge/in_game_view.h"
#include "arcade/testing/walker_scene.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/button.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;
namespace {

using launcher::GlobalValue;
using Walker = arcade::testing::WalkerScene;

TEST_F(Walker, ThePoleGrowsWhileHeldOnlyOnceTheFieldIsReady) {
  home()->OnPlay();
  // Arming takes half a second: a finger held meanwhile grows nothing, and its release drops
  // nothing.
  app.gestures().Hold({540, 900}, 20);
  EXPECT_EQ(stick().localScale.y, 0);
  EXPECT_FALSE(movement()->canMovePlayer);
  app.Frames(20);
  ASSERT_TRUE(movement()->canPlay);
  // Held for 30 frames (from the press frame to the one before the release), 6 scale units a
  // second.
  app.gestures().Hold({540, 900}, 30);
  EXPECT_NEAR(stick().localScale.y, 30 * 6.0f / 60, 1e-3);
  EXPECT_FALSE(movement()->canPlay);
  // It falls flat in 0.3 s; then the tip's ray finds the gap and the hero walks to the tip.
  app.Frames(17);
  EXPECT_NEAR(stick().eulerAngles().z, 90, 1e-3);
  EXPECT_TRUE(movement()->canMovePlayer);
  EXPECT_TRUE(gm()->isGameOver);
}

TEST_F(Walker, TheTipsRayDecidesScoreAndWhereTheHeroStops) {
  struct Case {
    const char* what;
    float fromCentre;  // where the tip lies, from the target's centre (its half width is 0.75)
    int points;        // 0: a miss
  };
  const Case cases[] = {
      {"perfect on the centre mark", 0, 4},   {"great on a mark beside it", 0.18f, 2},
      {"great on the other side", -0.18f, 2}, {"good on the top", 0.5f, 1},
      {"short, over the gap", -0.95f, 0},     {"past the pillar", 0.95f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter();
    Play();
    const float centre = TargetX("MidPoint");
    Transform* marker = Target()->playerPosition.get();
    PoleTo(centre + c.fromCentre);
    ASSERT_TRUE(RunUntil([this] { return movement()->canMovePlayer; }));
    ASSERT_TRUE(RunUntil([this] { return !movement()->canMovePlayer; }));
    if (c.points > 0) {
      EXPECT_EQ(DataManager::score(), c.points);
      EXPECT_EQ(InGameView::instance.get()->score->text, std::to_string(c.points));
      // The hero stops 0.8 before the marker, where the next pole will stand.
      EXPECT_NEAR(hero().position().x - marker->position().x, -0.8f, 1e-4);
      EXPECT_EQ(movement()->stickResetTransform.get(), marker);
      EXPECT_FALSE(gm()->isGameOver);
    } else {
      EXPECT_EQ(DataManager::score(), 0);
      EXPECT_TRUE(gm()->isGameOver);
      EXPECT_NEAR(hero().position().x, centre + c.fromCentre, 0.17f);
      // The hero drops, the pole hangs, and half a second later the game-over panel shows.
      EXPECT_FALSE(movement()->playerCollider->enabled());
      app.Run(0.45f);
      EXPECT_NEAR(stick().eulerAngles().z, 0, 1e-3);
      EXPECT_FALSE(Shown(ui()->panelGameOver.get()));
      app.Run(0.1f);
      EXPECT_TRUE(Shown(ui()->panelGameOver.get()));
      EXPECT_LT(hero().position().y, -5.5f);
    }
  }
}

TEST_F(Walker, AfterAGoodWalkTheFieldSlidesBackAndTheOldPillarComesAhead) {
  Play();
  const Vector3 origin = hero().position();
  std::set<int> gaps, widths;
  int cherries = 0;
  for (int walk = 1; walk <= 12; ++walk) {
    SCOPED_TRACE(walk);
    Transform& left = *gm()->pillars[gm()->isPilarOne ? 1 : 0];  // the pillar the hero leaves
    const float before = gm()->lastStandXPosition;
    GoodWalk();
    ASSERT_TRUE(RunUntil([this] { return !Target()->isAllisWell; }));
    EXPECT_NEAR(hero().position().x, origin.x, 1e-3);
    // The pillar left behind is the next target, a gap of 4 to 7 further, 3 or 4 wide.
    ASSERT_EQ(&Target()->transform(), &left);
    const int gap = static_cast<int>(std::lround(gm()->lastStandXPosition - before));
    EXPECT_NEAR(gm()->lastStandXPosition - before, gap, 1e-4);
    EXPECT_GE(gap, 4);
    EXPECT_LE(gap, 7);
    gaps.insert(gap);
    EXPECT_NEAR(left.localPosition.x, gm()->lastStandXPosition, 1e-3);
    widths.insert(static_cast<int>(left.localScale.x));
    EXPECT_EQ(left.localScale.y, 10);
    // Gaps of 6 and 7 hang a cherry 0.2 to 0.4 (6) or 0.4 to 0.6 (7) before the start mark.
    SceneObject* cherry = nullptr;
    for (SceneObject* child : left.gameObject()->children())
      if (child->CompareTag("Cherry")) cherry = child;
    EXPECT_EQ(cherry != nullptr, gap >= 6);
    if (cherry) {
      ++cherries;
      const float before = -0.25f - cherry->transform().localPosition.x;
      EXPECT_GE(before, gap > 6 ? 0.4f : 0.2f);
      EXPECT_LE(before, gap > 6 ? 0.6f : 0.4f);
    }
    // Only the target's landing marks show.
    Transform& under = *gm()->pillars[gm()->isPilarOne ? 1 : 0];
    for (const char* mark : {"MidPoint", "OtherpointL", "OtherpointR"}) {
      EXPECT_TRUE(left.Find(mark)->gameObject()->activeSelf()) << mark;
      EXPECT_FALSE(under.Find(mark)->gameObject()->activeSelf()) << mark;
    }
  }
  EXPECT_EQ(DataManager::score(), 12 * 4);
  EXPECT_EQ(gaps, (std::set<int>{4, 5, 6, 7}));
  EXPECT_EQ(widths, (std::set<int>{3, 4}));
  EXPECT_GT(cherries, 0);
}

TEST_F(Walker, ATapFlipsTheHeroOnlyOverTheGapAndACherryPaysOnceTheWalkLands) {
  for (bool flipBack : {true, false}) {
    SCOPED_TRACE(flipBack ? "flipped back before the pillar" : "still flipped at the pillar");
    Enter();
    GlobalValue::Apple = 0;
    Play();
    gm()->GenrateCherry(6);  // under the coming pole, before the target
    SceneObject* cherry = nullptr;
    for (SceneObject* child : Target()->gameObject()->children())
      if (child->CompareTag("Cherry")) cherry = child;
    ASSERT_NE(cherry, nullptr);
    const float cherryX = cherry->transform().position().x;
    PoleTo(TargetX("MidPoint"));
    ASSERT_TRUE(RunUntil([this] { return movement()->canMovePlayer; }));
    // Still above the pillar it leaves: no flip.
    app.gestures().Tap({540, 900});
    EXPECT_TRUE(movement()->canRotate);
    ASSERT_TRUE(RunUntil([&] { return hero().position().x > cherryX - 2; }));
    app.gestures().Tap({540, 900});
    EXPECT_FALSE(movement()->canRotate);
    EXPECT_NEAR(hero().position().y, -5.55f, 1e-4);
    ASSERT_TRUE(RunUntil([&] { return hero().position().x > cherryX + 0.5f; }));
    EXPECT_FALSE(cherry->activeSelf());
    EXPECT_TRUE(gm()->isCheeyCollected);
    if (flipBack) app.gestures().Tap({540, 900});
    ASSERT_TRUE(RunUntil([this] { return !movement()->canMovePlayer; }));
    // Hanging under the pole the hero runs into the pillar's side and falls: nothing is paid.
    EXPECT_EQ(gm()->isGameOver, !flipBack);
    EXPECT_EQ(GlobalValue::Apple(), flipBack ? 2 : 0);
    if (flipBack) {
      EXPECT_EQ(InGameView::instance.get()->apple->text, "2");
    }
  }
}

TEST_F(Walker, TheTutorialPlaysItsOwnPolesOverGapsOfTwelveAndEarnsNothing) {
  GlobalValue::Apple = 0;
  home()->OnTutorial();
  EXPECT_TRUE(ui()->isTutorial);
  InGameView* view = InGameView::instance.get().get();
  EXPECT_TRUE(Shown(view->touch->gameObject()));
  EXPECT_TRUE(Shown(view->homeButton.get()));
  EXPECT_FALSE(Shown(view->score->gameObject()->parent()));
  EXPECT_EQ(view->touch->texture, view->handPosition[1]);
  const Vector3 width0 = gm()->pillars[0]->localScale;
  const Vector3 width1 = gm()->pillars[1]->localScale;
  float last = gm()->lastStandXPosition;
  int walks = 0;
  for (int frame = 0; frame < 60 * 20 && !gm()->isGameOver; ++frame) {
    app.Frames(1);
    // A finger does nothing in the tutorial.
    if (frame % 50 == 0) app.gestures().Tap({540, 900});
    if (gm()->lastStandXPosition != last) {
      EXPECT_NEAR(gm()->lastStandXPosition - last, 12, 1e-4);
      last = gm()->lastStandXPosition;
      ++walks;
    }
  }
  EXPECT_GE(walks, 4);
  EXPECT_FALSE(gm()->isGameOver);
  EXPECT_FALSE(movement()->canPlay);
  EXPECT_EQ(gm()->pillars[0]->localScale, width0);
  EXPECT_EQ(gm()->pillars[1]->localScale, width1);
  EXPECT_EQ(GlobalValue::Apple(), 0);
  // The home button leaves the tutorial by reloading the scene.
  view->homeButton->GetComponent<Button>()->Press();
  app.Frames(2);
  EXPECT_FALSE(ui()->isTutorial);
  EXPECT_TRUE(Shown(ui()->panelHome.get()));
}

TEST_F(Walker, AFallStoresTheScoreEndsTheRunAndARelivePaidInCoinsGoesOnFromIt) {
  GlobalValue::VideoAppear = 0;
  GlobalValue::SetTheRecordNumberSlot(3, 1);
  PlayerPrefs::SetInt("Coin", 250);
  Play();
  GoodWalk();
  GoodWalk();
  EXPECT_EQ(DataManager::score(), 8);
  PoleTo(TargetX("MidPoint") + 3);
  ASSERT_TRUE(RunUntil([this] { return Shown(ui()->panelGameOver.get()); }));
  EXPECT_EQ(PlayerPrefs::GetInt("lastSavedScore"), 8);
  EXPECT_EQ(app.host().CountCalls("show_Inter_Ad"), 1);
  EXPECT_EQ(GlobalValue::TheRecordNumber.get()[3], 0);
  EXPECT_EQ(PlayerPrefs::GetString("TheRecordNumber"), "0|0|0|0|0|0|0|0|0|0");
  EXPECT_FALSE(Shown(ui()->panelInGame->gameObject()));
  auto* over = ui()->panelGameOver->GetComponent<GameOverPanel>();
  EXPECT_EQ(over->score->text, "8");
  EXPECT_EQ(over->highScore->text, "0");  // the best before this run
  EXPECT_EQ(PlayerPrefs::GetInt("HighScore"), 8);
  // 200 coins: the scene comes again and the run goes on at once from the saved score.
  home()->OnRelive();
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 50);
  app.Frames(2);
  EXPECT_FALSE(Shown(ui()->panelHome.get()));
  EXPECT_EQ(DataManager::score(), 8);
  EXPECT_EQ(InGameView::instance.get()->score->text, "8");
  RunUntil([this] { return movement()->canPlay; }, 60);
  GoodWalk();
  EXPECT_EQ(DataManager::score(), 12);
  // Short of coins: the toast, and the run stays over.
  PoleTo(TargetX("MidPoint") - 3);
  ASSERT_TRUE(RunUntil([this] { return Shown(ui()->panelGameOver.get()); }));
  EXPECT_EQ(over = ui()->panelGameOver->GetComponent<GameOverPanel>(), over);
  EXPECT_EQ(over->highScore->text, "8");
  EXPECT_EQ(PlayerPrefs::GetInt("HighScore"), 12);
  home()->OnRelive();
  EXPECT_EQ(app.host().calls().back().method, "showToast");
  EXPECT_EQ(std::get<std::string>(app.host().calls().back().arg), "金币不足");
  app.Frames(2);
  EXPECT_TRUE(Shown(ui()->panelGameOver.get()));
  // Restart: a new run from 0.
  home()->OnRestart();
  app.Frames(2);
  EXPECT_FALSE(Shown(ui()->panelHome.get()));
  EXPECT_EQ(DataManager::score(), 0);
  EXPECT_TRUE(RunUntil([this] { return movement()->canPlay; }, 60));
}

TEST_F(Walker, WithFewerThanTwoEnvironmentsTheFirstIsShown) {
  gm()->SetRandomEnvironment();
  EXPECT_EQ(GameManager::currentEnvironment.get(), 1);  // never the previous one (0)
  EXPECT_TRUE(Shown(gm()->environments[1].get()));
  EXPECT_FALSE(Shown(gm()->environments[0].get()));
  gm()->environments.resize(1);
  gm()->SetRandomEnvironment();
  EXPECT_EQ(GameManager::currentEnvironment.get(), 0);
  EXPECT_TRUE(Shown(gm()->environments[0].get()));
  gm()->environments.clear();
  gm()->SetRandomEnvironment();
  EXPECT_EQ(GameManager::currentEnvironment.get(), 0);
}

TEST_F(Walker, TheBackKeyLeavesForTheBoxMenu) {
  app.Back();
  app.Frames(1);
  EXPECT_EQ(app.ActiveScene(), "MainMenu");
}

}  // namespace
}  // namespace arcade
