#include "kitchen/mini_games/mini_game_kneading_the_dough_manager.h"

#include <gtest/gtest.h>

#include "engine/physics2d/physics2d.h"
#include "kitchen/data/global_variables.h"
#include "kitchen/mini_games/dough.h"
#include "kitchen/mini_games/mini_game_timer.h"
#include "kitchen/mini_games/quality_manager.h"
#include "kitchen/result/end_screen_manager.h"
#include "kitchen/testing/phase_scene.h"

namespace kitchen {

using namespace gb;
namespace {

struct Kneading : ::testing::Test {
  testing::KitchenApp k;
  Dough* dough() { return k.Find("Canvas/Dough")->GetComponent<Dough>(); }
  const std::vector<QualityOfPhase>& records() { return QualityManager::qualities.get(); }
};

TEST_F(Kneading, TwoSecondsOfRubbingKneadTheDoughAndTheLastPhaseEndsTheRun) {
  testing::StartPhase(k, "Pancakes", 1);
  EXPECT_EQ(k.Find("MiniGameManager")->GetComponent<MiniGameKneadingTheDoughManager>()->maxTime,
            10);
  // Onto the dough and held there: the dough moves only by contact, one physics step at a time.
  ASSERT_TRUE(k.Drag("Hands", "Dough", 0.3f, 1.0f));
  EXPECT_GT(dough()->a, 0.3f);
  EXPECT_LT(dough()->a, 1.0f);
  EXPECT_TRUE(records().empty());
  ASSERT_TRUE(k.Drag("Hands", "Dough", 0.3f, 1.5f));
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].phaseName, "揉面团");
  EXPECT_EQ(records()[0].quality, Quality::Great);  // about 3.3 of the 10 s used
  EXPECT_FALSE(k.Find("Canvas/Dough")->GetComponent<BoxCollider2D>()->enabled());
  // The 3 s wait ran from the moment the dough was done, during the hold.
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 1);
  k.Run(3);
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 2);
  k.Run(1.35f);
  EXPECT_EQ(k.Scene(), "EndGameScreen");
}

TEST_F(Kneading, ATimeOutRecordsOneFailedAndLateKneadingScoresFailed) {
  testing::StartPhase(k, "Bread", 0);  // 8 s
  k.Run(8.05f);
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].quality, Quality::Failed);
  EXPECT_TRUE(EndScreenManager::failed);
  EXPECT_TRUE(k.Active("ToastBg/Failed"));
  ASSERT_TRUE(k.Drag("Hands", "Dough", 0.2f, 2.2f));  // finished during the 3 s wait
  ASSERT_EQ(records().size(), 2u);
  EXPECT_EQ(records()[1].quality, Quality::Failed);
  k.Run(2);  // 3 s after the time-out, and the transition
  EXPECT_EQ(k.Scene(), "EndGameScreen");
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 0);
}

}  // namespace
}  // namespace kitchen
