// The knife game's continue offer and game-over panel, in the real "Game2" scene.
#include "arcade/knife/game_play_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "arcade/knife/game2_manager.h"
#include "arcade/knife/knife_shop.h"
#include "arcade/knife/setting_ui.h"
#include "arcade/testing/knife_scene.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;
namespace {

using launcher::GlobalValue;

using KnifePlay = arcade::testing::KnifePlayScene;

// At 60 frames a second two frames last 0.0333 s, just short of the 0.034 s wait, so each wait
// takes three frames and 101 waits take 303.
TEST_F(KnifePlay, LeftAloneTheOfferClosesAfter101WaitsThatIs303Frames) {
  Game2Manager::SetScore(7);
  play()->GameOver();
  EXPECT_TRUE(Shown(play()->adsShowView));
  EXPECT_TRUE(play()->offerRunning);
  EXPECT_EQ(play()->adSocreLbl->text, "7");
  // One frame before the end the offer must still be open, which pins the exact length.
  app.Frames(302);
  EXPECT_TRUE(Shown(play()->adsShowView));
  EXPECT_FALSE(Shown(play()->gameOverView));
  app.Frames(1);
  EXPECT_FALSE(Shown(play()->adsShowView));
  EXPECT_TRUE(Shown(play()->gameOverView));
  EXPECT_FALSE(play()->offerRunning);
  // The game-over panel: best before this run, award, coins paid.
  EXPECT_EQ(play()->gameoverHighScore->text, "历史最高分：0");
  EXPECT_EQ(play()->gameOverCoinReward->text, "获得奖励：7金币");
  EXPECT_EQ(play()->gameOverStageLbl->text, "关卡 1");
  // A score of 7 beats the stored best of 0, so the mark shows and 7 is saved, although the text
  // above still gives the earlier best.
  EXPECT_TRUE(Shown(play()->newBestScore));
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 7);
  EXPECT_EQ(Game2Manager::HighScore(), 7);
  EXPECT_EQ(app.host().CountCalls("show_Inter_Ad"), 1);
}

// VideoAppear 0 makes the continue a coin payment. With 199 coins, one short, the player gets a
// toast and the countdown goes on; with 200 the balance drops to 0 and play resumes.
TEST_F(KnifePlay, TheContinueCostsTwoHundredCoinsAndIsGrantedOnce) {
  GlobalValue::VideoAppear = 0;
  PlayerPrefs::SetInt("Coin", 199);
  play()->totalSpawnKnife = 3;
  play()->GameOver();
  play()->OnShowAds();
  EXPECT_EQ(app.host().CountCalls("showToast"), 1);
  EXPECT_TRUE(play()->offerRunning);
  PlayerPrefs::SetInt("Coin", 200);
  play()->OnShowAds();
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 0);
  EXPECT_FALSE(play()->offerRunning);
  EXPECT_FALSE(Shown(play()->adsShowView));
  EXPECT_TRUE(play()->usedAdContinue);
  // The knife that struck is taken back from the count: 3 - 1 = 2.
  EXPECT_EQ(play()->totalSpawnKnife, 2);
  EXPECT_FALSE(Game2Manager::isGameOver.get());
  // 400 frames exceed the 303 of a full countdown, so an offer that had not been stopped would
  // have opened the panel by now.
  app.Frames(400);
  EXPECT_FALSE(Shown(play()->gameOverView));
  // After the continue a second strike opens the game-over panel at once.
  play()->GameOver();
  EXPECT_TRUE(Shown(play()->gameOverView));
  EXPECT_FALSE(Shown(play()->adsShowView));
}

// With VideoAppear 1 OnShowAds only requests the video. The offer stays open until the host's
// answer arrives, and that answer grants the continue.
TEST_F(KnifePlay, AVideoContinueComesFromTheHostsAnswerOnlyWhileTheOfferRuns) {
  GlobalValue::VideoAppear = 1;
  play()->GameOver();
  play()->OnShowAds();
  EXPECT_EQ(app.host().CountCalls("show_Inter_Video_Ad"), 1);
  EXPECT_TRUE(play()->offerRunning);
  app.host().Answer("GetVideoCallback", "true");
  app.Frames(1);
  EXPECT_TRUE(play()->usedAdContinue);
  EXPECT_FALSE(Shown(play()->adsShowView));
  // A late answer after the game-over panel has paid continues nothing.
  SceneManager::LoadScene("Game2");
  app.Frames(2);
  play()->GameOver();
  play()->OnShowAds();
  // Closing the offer clears offerRunning while the video request is still unanswered, so the
  // "true" that follows must leave usedAdContinue false and the panel open.
  play()->CancleAdsShow();
  app.host().Answer("GetVideoCallback", "true");
  app.Frames(1);
  EXPECT_FALSE(play()->usedAdContinue);
  EXPECT_TRUE(Shown(play()->gameOverView));
}

TEST_F(KnifePlay, TheGameOverPanelSharesTheScreenAndOpensTheShopAndTheSettings) {
  play()->GameOver();
  // Cancelling opens the panel at once, without waiting out the countdown.
  play()->CancleAdsShow();
  ASSERT_TRUE(Shown(play()->gameOverView));
  // The share captures the screen at the end of the frame as "screenshot", with no text.
  ASSERT_TRUE(app.Tap("gameOverView/ShareClick"));
  ASSERT_EQ(app.host().CountCalls("shareScreenshot"), 1);
  EXPECT_EQ(std::get<std::string>(app.host().calls().back().arg),
            "file=screenshot.png; text=; subject=");
  std::vector<uint8_t> png;
  // Reading the file back shows that the capture was really written, not just named in the host
  // call.
  EXPECT_TRUE(DataFolder::ReadAllBytes("screenshot.png", png));
  KnifeShop* shop = KnifeShop::intance.get().get();
  SettingUI* settings = SettingUI::intance.get().get();
  ASSERT_TRUE(shop && settings);
  // Both windows are checked as hidden before their taps, so that finding them shown afterwards
  // proves the buttons opened them.
  EXPECT_FALSE(Shown(shop->shopUIParent));
  ASSERT_TRUE(app.Tap("gameOverView/OpenShop"));
  EXPECT_TRUE(Shown(shop->shopUIParent));
  EXPECT_FALSE(Shown(settings->UIParent));
  shop->shopUIParent->SetActive(false);
  ASSERT_TRUE(app.Tap("gameOverView/SettingClick"));
  EXPECT_TRUE(Shown(settings->UIParent));
}

}  // namespace
}  // namespace arcade
