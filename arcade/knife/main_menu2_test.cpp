// The knife game's home: the free gift every two hours, under the engine's clock.
#include "arcade/knife/main_menu2.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "arcade/frame/toast_hop.h"
#include "arcade/knife/game2_manager.h"
#include "arcade/testing/box_scenes.h"
#include "engine/testing/test_app.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;
namespace {

using launcher::GlobalValue;

using arcade::testing::BoxScenes;

TEST(KnifeHome, TheRemainingTimeShowsHoursOfTheDayMinutesAndSeconds) {
  // 7199.98 is cut to 7199, which is 1 h 59 min 59 s, so nothing is rounded up to two hours. 25 *
  // 3600 + 61 = 90061 gives hour 25, shown as 25 % 24 = 1.
  const std::pair<double, const char*> cases[] = {{7199.98, "01:59:59"},
                                                  {7200, "02:00:00"},
                                                  {59.5, "00:00:59"},
                                                  {25 * 3600 + 61, "01:01:01"},
                                                  {0.4, "00:00:00"}};
  for (auto [seconds, shown] : cases)
    EXPECT_EQ(MainMenu2::RemainingText(seconds), shown) << seconds;
}

// Goes through the box menu to the home screen and runs two frames after each load, so that Awake
// has set intance and the first gift refresh has happened before a test calls home().
struct KnifeHomeScene : ::testing::Test {
  gb::testing::TestApp app{&BoxScenes()};
  void SetUp() override {
    app.Start();
    SceneManager::LoadScene("MainMenu");
    app.Frames(2);
    SceneManager::LoadScene("Home2");
    app.Frames(2);
  }
  MainMenu2* home() { return MainMenu2::intance.get().get(); }
};

TEST_F(KnifeHomeScene, AClaimPaysFortyToSixtyNineApplesAndStartsTheTwoHourClock) {
  EXPECT_EQ(home()->giftLable->text, "可领取!");
  EXPECT_TRUE(home()->giftButton->interactable);
  home()->giftButton->Press();
  // The whole apple total is taken as the payout, so this relies on the total being zero before
  // the claim. The toast must then name the same number.
  const int n = GlobalValue::Apple();
  EXPECT_GE(n, 40);
  EXPECT_LT(n, 70);
  Text* message = SceneObject::Find("Toast/Message")->GetComponent<Text>();
  EXPECT_EQ(message->text, "你获得了 " + std::to_string(n) + " 苹果");
  EXPECT_FALSE(home()->giftButton->interactable);
  // No frame runs between the press and this check. The text needs the full 7200 seconds left; a
  // fraction less would be cut to 01:59:59.
  EXPECT_EQ(home()->giftLable->text, "02:00:00");
  app.Run(1.0f);
  EXPECT_EQ(home()->giftLable->text, "01:59:59");
  EXPECT_FALSE(Game2Manager::GiftAvalible());
  // Two hours later (the device clock moves on), the gift is there again.
  app.engine().appClock().Advance(7200);
  // The label changes on the repeating tick, so a second has to pass before the moved clock shows.
  app.Run(1.0f);
  EXPECT_EQ(home()->giftLable->text, "可领取!");
  EXPECT_TRUE(home()->giftButton->interactable);
}

TEST_F(KnifeHomeScene, WhileTheGiftIsThereItsLabelFadesOutAndInEverySecond) {
  // One sample a frame for two seconds: the label goes out (0) and back in (1) once a second.
  CanvasGroup* group = home()->giftLableCanvasGroup.get();
  int outs = 0;
  bool wasOut = false;
  float highest = 0;
  // 120 frames stand for two seconds, 60 to a second. wasOut makes a run of dark frames count as
  // one fade.
  for (int frame = 0; frame < 120; ++frame) {
    app.Frames(1);
    const bool out = group->alpha < 0.01f;
    if (out && !wasOut) ++outs;
    wasOut = out;
    // Frames 46 to 59 are the end of the first second, when the fade in, due to finish at about
    // 0.8 s (frame 48), should have reached full alpha.
    if (frame > 60 - 15 && frame < 60) highest = std::max(highest, group->alpha);
  }
  EXPECT_EQ(outs, 2);
  EXPECT_FLOAT_EQ(highest, 1);
}

TEST_F(KnifeHomeScene, AnUnreadableGiftTimeReadsAsAbsent) {
  // Text that is not a time must neither block the gift nor pass silently: the gift is offered and
  // the log names the bad value.
  PlayerPrefs::SetString("LastBonusTime", "tomorrow");
  app.Run(1.0f);
  EXPECT_EQ(home()->giftLable->text, "可领取!");
  EXPECT_TRUE(app.Logged("LastBonusTime is not a time: 'tomorrow'; the gift is available"));
}

TEST_F(KnifeHomeScene, PlayOpensTheKnifeGameAndTheBackKeyTheBoxMenu) {
  home()->OnPlayClick();
  app.Frames(1);
  EXPECT_EQ(app.ActiveScene(), "Game2");
  SceneManager::LoadScene("Home2");
  app.Frames(2);
  // Takes the key route, through the Escape check in Update, where OnPlayClick above is called
  // directly.
  app.Back();
  EXPECT_EQ(app.ActiveScene(), "MainMenu");
}

}  // namespace
}  // namespace arcade
