/*
 * Plays the stacking game through its real scene and checks the state its components are left in.
 * The fixture loads the scene, StartRun() taps the title away, and DropAt() holds the sliding
 * block at a chosen offset from the top block before tapping, so each landing is exact. app.Run()
 * then passes game time for whatever moves, fades or falls. Drops alternate between the x and z
 * axes, and a drop that misses ends the run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "arcade/frame/audio_controller.h"
#include "arcade/stack/colors_handler.h"
#include "arcade/stack/main_menu5.h"
#include "arcade/testing/stack_scene.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace arcade {
namespace {

using namespace gb;
using testing::StackScene;

TEST_F(StackScene, TheTitleShowsASlidingBlockAndItsStartTapDropsNothing) {
  EXPECT_FALSE(player()->GameEnabled);
  EXPECT_EQ(current()->gameObject()->name(), "SpawnedBlock");
  EXPECT_TRUE(current()->enableMovement);
  const float x = current()->transform().position().x;
  app.Run(0.5f);
  EXPECT_NE(current()->transform().position().x, x);  // it slides along x
  EXPECT_EQ(Application::targetFrameRate(), 60);

  app.gestures().Tap({540, 1000});  // outside a run: ignored
  EXPECT_EQ(placed()->placedBlocks, 0);
  StartRun();
  EXPECT_TRUE(player()->GameEnabled);
  EXPECT_EQ(placed()->placedBlocks, 0);
  EXPECT_EQ(scores()->score, 0);
  EXPECT_TRUE(Active("InGameGui"));
  EXPECT_FALSE(Active("MainMenuGui"));
}

// The drop rule along x (the first block) and along z (the second).
TEST_F(StackScene, TheDropRuleSnapsCutsOrMisses) {
  struct Case {
    float offset;
    bool perfect;
    bool miss;
  };
  for (bool alongZ : {false, true}) {
    // The blocks start 1 long: 0.05 is close enough to snap, 0.3 either way leaves 0.7 standing,
    // and 1.0 leaves no overlap at all.
    for (Case c : std::vector<Case>{{0.05f, true, false},
                                    {-0.3f, false, false},
                                    {0.3f, false, false},
                                    {1.0f, false, true}}) {
      SCOPED_TRACE(::testing::Message() << "z " << alongZ << " offset " << c.offset);
      // A fresh scene for each case, since a miss ends the run and a cut would leave a shorter
      // block for the next one.
      Reload();
      StartRun();
      // A perfect first drop passes the turn to the z axis without shortening anything.
      if (alongZ) DropAt(0);
      ASSERT_EQ(current()->direction == Block::Direction::right, alongZ);
      // Taken before the drop, which makes this block the last one and brings in a new current
      // one.
      Block* dropped = current();
      const Vector3 below = last()->transform().position();
      const int placedBefore = placed()->placedBlocks;
      DropAt(c.offset);
      auto along = [&](Vector3 v) { return alongZ ? v.z : v.x; };
      auto across = [&](Vector3 v) { return alongZ ? v.x : v.z; };
      if (c.miss) {
        EXPECT_TRUE(player()->dead);
        EXPECT_EQ(placed()->placedBlocks, placedBefore);
        // A missed block is not cut: the whole of it falls, set up like a cut piece to be
        // destroyed out of view.
        EXPECT_TRUE(dropped->autoDestroyOnOutOfScreen);
        EXPECT_FALSE(dropped->rigid->isKinematic);
        continue;
      }
      EXPECT_FALSE(player()->dead);
      EXPECT_EQ(placed()->placedBlocks, placedBefore + 1);
      EXPECT_EQ(last(), dropped);
      const Vector3 p = dropped->transform().position();
      EXPECT_FLOAT_EQ(p.y, below.y + 0.25f);
      EXPECT_FLOAT_EQ(across(p), across(below));
      if (c.perfect) {
        EXPECT_FLOAT_EQ(along(p), along(below));
        EXPECT_FLOAT_EQ(along(dropped->transform().localScale), 1);
        continue;
      }
      const float s = c.offset > 0 ? 1.0f : -1.0f;
      // At offset 0.3 the block spans -0.2 to 0.8 over one spanning -0.5 to 0.5. The overlap, -0.2
      // to 0.5, is 0.7 long with its centre at 0.15; the rest, 0.5 to 0.8, has its centre at 0.65.
      EXPECT_NEAR(along(dropped->transform().localScale), 0.7f, 1e-5f);
      EXPECT_NEAR(along(p), along(below) + s * 0.15f, 1e-5f);
      // The piece cut off: 0.3 long, 0.65 out, falling.
      Block* piece = nullptr;
      for (Block* b : FindObjectsOfType<Block>())
        if (b->autoDestroyOnOutOfScreen) piece = b;
      ASSERT_NE(piece, nullptr);
      EXPECT_NEAR(along(piece->transform().localScale), 0.3f, 1e-5f);
      EXPECT_FLOAT_EQ(across(piece->transform().localScale), 1);
      // A wider tolerance than for the placed block, as the piece is no longer kinematic and may
      // already have moved.
      EXPECT_NEAR(along(piece->transform().position()), along(below) + s * 0.65f, 0.02f);
      EXPECT_FALSE(piece->rigid->isKinematic);
      // The new block copies the placed one and sweeps the other axis.
      EXPECT_NEAR(along(current()->transform().localScale), 0.7f, 1e-5f);
      EXPECT_EQ(current()->direction == Block::Direction::right, !alongZ);
    }
  }
}

TEST_F(StackScene, ACutPieceFallsAndGoesOnceOutOfView) {
  StartRun();
  DropAt(0.4f);
  Block* piece = nullptr;
  for (Block* b : FindObjectsOfType<Block>())
    if (b->autoDestroyOnOutOfScreen) piece = b;
  ASSERT_NE(piece, nullptr);
  // The Ref turns false once the piece is destroyed, while the raw pointer would be left dangling.
  Ref<Block> held = piece;
  const float y = piece->transform().position().y;
  app.Run(0.5f);
  ASSERT_TRUE(held);
  EXPECT_LT(held->transform().position().y, y - 0.5f);
  app.Run(4);
  EXPECT_FALSE(held);
}

TEST_F(StackScene, AStreakRaisesThePitchShowsMoreRingsAndGrowsTheBlocks) {
  StartRun();
  AudioSource* drop = BoxAudio()->dropSound.get();
  // Without this cut the blocks would already be at the full size of 1 and the growth at the third
  // perfect drop could not be seen.
  DropAt(0.3f);  // a cut first: 0.7 wide along x
  struct Step {
    float pitch;
    int rings;
  };
  // The pitch starts at 0.8 and gains 0.1 with each perfect drop up to 1.2; the rings match the
  // streak up to 5. The sixth step shows both staying at their limits.
  const Step steps[] = {{0.8f, 1}, {0.9f, 2}, {1.0f, 3}, {1.1f, 4}, {1.2f, 5}, {1.2f, 5}};
  int n = 0;
  for (Step s : steps) {
    ++n;
    SCOPED_TRACE(n);
    Block* dropped = current();
    const Vector3 scale = dropped->transform().localScale;
    DropAt(0);
    EXPECT_NEAR(drop->pitch, s.pitch, 1e-5f);
    EXPECT_TRUE(drop->isPlaying());
    EXPECT_EQ(placed()->perfectPlacement, n);
    if (n == 3) {
      // The placed block and the new one grow by 0.1 on x and z, never past 1.
      const Vector3 grown(scale.x + 0.1f, scale.y, 1);
      EXPECT_TRUE(dropped->needIncrement);
      EXPECT_TRUE(current()->needIncrement);
      // Both blocks share one target, so the sliding block still matches the one it must land on.
      EXPECT_EQ(current()->specialIncrementTargetScale, dropped->specialIncrementTargetScale);
      EXPECT_NEAR(dropped->specialIncrementTargetScale.x, grown.x, 1e-5f);
      EXPECT_FLOAT_EQ(dropped->specialIncrementTargetScale.z, 1);
      app.Run(0.5f);
      EXPECT_FALSE(dropped->needIncrement);
      EXPECT_EQ(dropped->transform().localScale, dropped->specialIncrementTargetScale);
      EXPECT_EQ(current()->transform().localScale, dropped->specialIncrementTargetScale);
    }
    if (n < 3) EXPECT_FALSE(dropped->needIncrement);
    // Long enough for all the rings of this drop to appear, yet short of the time at which they
    // go.
    app.Run(0.7f);
    EXPECT_EQ(Count("PerfectPlacementEffect(Clone)"), s.rings);
    app.Run(3);  // the rings go after 3 s
    EXPECT_EQ(Count("PerfectPlacementEffect(Clone)"), 0);
  }
  // A cut ends the streak and the pitch.
  DropAt(0.2f);
  EXPECT_EQ(placed()->perfectPlacement, 0);
  EXPECT_FLOAT_EQ(placed()->pitchValue, 0.8f);
  EXPECT_TRUE(BoxAudio()->wrongDropSound->isPlaying());
}

TEST_F(StackScene, AMissKeepsTheStreakForTheNextRun) {
  StartRun();
  DropAt(0);
  DropAt(0);
  DropAt(2);  // a miss
  EXPECT_TRUE(player()->dead);
  EXPECT_EQ(placed()->perfectPlacement, 2);
  // The two perfect drops left 1 + 2 rings, which would otherwise be added to the count at the
  // end.
  app.Run(3.1f);  // the first run's rings are gone
  ASSERT_TRUE(app.Tap("OnRetryButtonClick"));
  app.Frames(1);
  EXPECT_FALSE(player()->dead);
  EXPECT_EQ(placed()->placedBlocks, 0);
  DropAt(0);
  // The streak of 2 carries over, so the first perfect drop of the new run is the third: pitch 0.8
  // + 2 * 0.1 = 1.0, and three rings.
  EXPECT_EQ(placed()->perfectPlacement, 3);
  EXPECT_NEAR(BoxAudio()->dropSound->pitch, 1.0f, 1e-5f);
  app.Run(0.7f);
  EXPECT_EQ(Count("PerfectPlacementEffect(Clone)"), 3);
}

TEST_F(StackScene, TheCameraRisesFromTheThirdBlockAndWidensAtTheEnd) {
  Camera* camera = placed()->camera.get();
  // The starting height and size are read before the run, as every later check is relative to
  // them.
  const float y0 = camera->transform().position().y;
  const float size0 = camera->orthographicSize;
  StartRun();
  DropAt(0);
  DropAt(0);
  // The first two blocks leave the camera alone; from the third on, each raises its target by one
  // block height, 0.25.
  EXPECT_FLOAT_EQ(placed()->targetRaiseValue, y0);
  EXPECT_FALSE(placed()->raiseCam);
  DropAt(0);
  EXPECT_TRUE(placed()->raiseCam);
  EXPECT_FLOAT_EQ(placed()->targetRaiseValue, y0 + 0.25f);
  app.Run(3);
  EXPECT_NEAR(camera->transform().position().y, y0 + 0.25f, 1e-3f);
  // Seventeen more perfect drops bring the three above to 20.
  for (int i = 3; i < 20; ++i) DropAt(0);
  EXPECT_EQ(scores()->score, 20);
  DropAt(3);  // the run ends after 20 blocks
  EXPECT_FLOAT_EQ(placed()->targetIncrement, size0 + 2);
  app.Run(12);
  EXPECT_NEAR(camera->orthographicSize, size0 + 2, 1e-3f);
  // Of the 20 blocks, all but the first two raised the camera: 18 * 0.25 = 4.5.
  EXPECT_NEAR(camera->transform().position().y, y0 + 18 * 0.25f, 1e-3f);

  // Back to the title: the starting pile, the camera as it was, taps ignored.
  ASSERT_TRUE(app.Tap("OnBackButtonClick"));
  app.Run(0.6f);
  EXPECT_FALSE(player()->GameEnabled);
  // Compared exactly: the camera must be back at its starting values, not merely close to them.
  EXPECT_EQ(camera->orthographicSize, size0);
  EXPECT_EQ(camera->transform().position().y, y0);
  EXPECT_EQ(Count("SpawnedBlock"), 1);
  EXPECT_EQ(Count("SpawnedBlock(Clone)"), 0);
  EXPECT_EQ(last()->gameObject()->name(), "LastBlock");
  EXPECT_EQ(last()->transform().position(), Vector3(0, 0, 0));
  EXPECT_TRUE(Active("MainMenuGui"));
}

TEST_F(StackScene, TheScoreIsThePlacedBlocksAndTheBestIsStoredAsItPasses) {
  // Stored before the reload, because ScoreHandler reads the best score only in Start().
  PlayerPrefs::SetInt("HIGHSCORE", 2);
  Reload();
  StartRun();
  EXPECT_EQ(scores()->highScore, 2);
  DropAt(0);
  // A cut block scores like a perfect one. The score is now 2, equal to the best, so nothing new
  // is stored until the next drop.
  DropAt(0.2f);
  EXPECT_EQ(PlayerPrefs::GetInt("HIGHSCORE", 0), 2);
  DropAt(0);
  EXPECT_EQ(scores()->score, 3);
  EXPECT_EQ(PlayerPrefs::GetInt("HIGHSCORE", 0), 3);
  app.Frames(1);
  EXPECT_EQ(Find<Text>("ScoreText")->text, "3");
}

TEST_F(StackScene, TheBlockColourReachesItsTargetInEightPlacements) {
  auto* colors = Find<ColorsHandler>("ColorsHandler");
  // Copied now, since the eighth placement reaches this colour and at once picks another target.
  const Color target = colors->targetColor;
  StartRun();
  for (int i = 0; i < 8; ++i) DropAt(0);
  EXPECT_EQ(colors->currentColor, target);
  EXPECT_EQ(current()->renderer->material()->color, target);
  EXPECT_NE(colors->targetColor, target);
  EXPECT_FLOAT_EQ(colors->lerper, 0);
}

// Mend: a list without a second colour used to draw forever; the target stays.
TEST_F(StackScene, AColourListOfOneColourKeepsItsTarget) {
  auto* colors = Find<ColorsHandler>("ColorsHandler");
  const Color only(0.5f, 0.2f, 0.9f, 1);
  colors->colorList = {only, only};
  // Both colours are set as well, so that nothing chosen when the scene loaded remains in play.
  colors->currentColor = colors->targetColor = only;
  StartRun();
  // Eight placements reach the target and call for the next one; the ninth shows that play goes on
  // after that choice.
  for (int i = 0; i < 9; ++i) DropAt(0);
  EXPECT_EQ(colors->targetColor, only);
  EXPECT_EQ(current()->renderer->material()->color, only);
}

TEST_F(StackScene, TheBackKeyLeavesOnlyFromTheTitle) {
  StartRun();
  app.Back();
  app.Frames(2);
  // During a run the back key changes nothing: the game's scene stays active.
  EXPECT_EQ(app.ActiveScene(), "Game5");
  // A miss ends the run, which gives access to the button back to the title.
  DropAt(3);
  app.Run(1.5f);
  ASSERT_TRUE(app.Tap("OnBackButtonClick"));
  app.Run(0.2f);
  // The same key, now pressed on the title, leaves for the box menu.
  app.Back();
  app.Frames(2);
  EXPECT_EQ(app.ActiveScene(), "MainMenu");
}

}  // namespace
}  // namespace arcade
