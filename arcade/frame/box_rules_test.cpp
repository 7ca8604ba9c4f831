// The rules the box games share: the beat text, the relive payment, the award and best texts,
// the video and rating buttons; and the box's delayed call and toast queue.
#include "arcade/frame/box_rules.h"

#include <gtest/gtest.h>

#include "arcade/frame/timer_hop.h"
#include "arcade/frame/toast_hop.h"
#include "engine/kit/scene_kit.h"
#include "engine/testing/test_app.h"
#include "engine/ui/text.h"
#include "launcher/arcade/service_hop.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;
namespace {

using launcher::GlobalValue;

TEST(ShowBeyond, TheCurveRisesByBandsAndPrintsOneDecimalInItsShortestForm) {
  // The scores probe band edges and interiors: 333 gives 80 + 10 / 300 * 133 = 84.43, shown as
  // 84.4. 505 and 525 land near or on a half tenth, and 1000 and 1001 lie on either side of the
  // final jump.
  const std::pair<int, const char*> cases[] = {
      {0, "0"},     {1, "0.7"},     {50, "36"},    {100, "72"},   {150, "76"},
      {201, "80"},  {333, "84.4"},  {505, "90.1"}, {525, "90.2"}, {750, "92.5"},
      {1000, "95"}, {1001, "99.2"}, {5000, "99.2"}};
  BeyondPeriods table;
  for (auto [score, shown] : cases) {
    SCOPED_TRACE(score);
    // No case expects 42, so a score that failed to update the percentage would show up.
    float percent = 42;
    EXPECT_EQ(ShowBeyond(table, score, percent), std::string("超越了全国") + shown + "% 的玩家");
  }
  // A score in no band keeps the last percentage.
  float kept = 12.5f;
  EXPECT_EQ(RankPercentFor(table, -3, kept), 12.5f);
  EXPECT_EQ(RankPercentText(0.25f), "0.2");  // a tie goes to the even tenth
  EXPECT_EQ(RankPercentText(0.35f), "0.3");  // 0.35f lies just below 0.35
}

// Hop and Stack share their wording, so each text is checked through just one of them.
TEST(BoxRules, AwardAndBestTextsPerGame) {
  EXPECT_EQ(AwardText(BoxGame::Knife, 12), "获得奖励：12金币");
  EXPECT_EQ(BestText(BoxGame::Knife, 40), "历史最高分：40");
  EXPECT_EQ(AwardText(BoxGame::Hop, 7), "获得7金币");
  EXPECT_EQ(BestText(BoxGame::Stack, 9), "历史最高得分: 9");
  EXPECT_EQ(AwardText(BoxGame::Snake, 6), "获得金币 : 6");
  EXPECT_EQ(BestText(BoxGame::Snake, 3), "历史最高分 : 3");
}

// Runs an app whose "Box" scene has a camera carrying Service_hop, so FindService finds a
// component and its requests end up in the recorded host calls. `scenes` is declared before `app`,
// which receives its address, so the app is destroyed first.
struct BoxScene : ::testing::Test {
  SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;
  void SetUp() override {
    scenes.Register("Empty", 0, [] {});
    scenes.Register("Box", 1, [] { gb::kit::MainCamera()->AddComponent<launcher::Service_hop>(); });
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    app->Start();
    SceneManager::LoadScene("Box");
    app->Frames(2);
  }
  // Counts over the whole run of the app, so a test that repeats an action has to compare the
  // counts before and after it.
  int Calls(const std::string& method) {
    int n = 0;
    for (auto& c : app->host().calls()) n += c.method == method;
    return n;
  }
};

TEST_F(BoxScene, AReliveIsPaidByVideoOrTwoHundredCoins) {
  struct Case {
    int videoAppear, coins;
    RelivePayment result;
    int coinsAfter;
  };
  // The first row could afford the price, which shows that the video offer comes first and takes
  // no coins. The rows with 199 and 200 lie on either side of the price.
  const Case cases[] = {{1, 500, RelivePayment::AskedForVideo, 500},
                        {0, 199, RelivePayment::ShortOfCoins, 199},
                        {0, 200, RelivePayment::Paid, 0},
                        {0, 950, RelivePayment::Paid, 750}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    GlobalValue::VideoAppear = c.videoAppear;
    PlayerPrefs::SetInt("Coin", c.coins);
    int videos = Calls("show_Inter_Video_Ad"), toasts = Calls("showToast");
    EXPECT_EQ(PayForRelive(FindService(), 4, "金币不足"), c.result);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), c.coinsAfter);
    // The comparison on the right counts as 1 or 0, so this also fails if a request is sent twice.
    EXPECT_EQ(Calls("show_Inter_Video_Ad") - videos, c.result == RelivePayment::AskedForVideo);
    EXPECT_EQ(Calls("showToast") - toasts, c.result == RelivePayment::ShortOfCoins);
  }
  // The paid cases that follow send nothing to the host, so the last recorded call is still the
  // toast of the 199-coin case.
  EXPECT_EQ(std::get<std::string>(app->host().calls().back().arg), "金币不足");
}

TEST_F(BoxScene, VideoAndRatingButtonsFollowTheHostsOffers) {
  SceneObject* video = SceneObject::Create("Video");
  SceneObject* rating = SceneObject::Create("Cm");
  // All four combinations are tried, so a button that followed the other one's flag would be
  // caught.
  for (int v = 0; v < 2; ++v)
    for (int c = 0; c < 2; ++c) {
      GlobalValue::VideoAppear = v;
      GlobalValue::CommentAppear = c;
      ShowVideoAndRatingButtons(video, rating);
      EXPECT_EQ(video->activeSelf(), v == 1);
      EXPECT_EQ(rating->activeSelf(), c == 1);
    }
  CallVideo(FindService(), 1);
  // The coins come with the host's answer, not with the request, so the balance is read after the
  // answer and one more frame.
  app->host().Answer("GetVideoCallback", "true");
  app->Frames(1);
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 500);
}

TEST_F(BoxScene, ADelayedCallRunsOnceOnALiveHost) {
  auto* host = SceneObject::Create("Host")->AddComponent<Toast_hop>();
  auto* gone = SceneObject::Create("Gone")->AddComponent<Toast_hop>();
  int ran = 0, lost = 0;
  Timer_hop::Schedule(host, 0.5f, [&] { ++ran; });
  // The second host is destroyed before its delay is over, so its callback must be dropped.
  Timer_hop::Schedule(gone, 0.5f, [&] { ++lost; });
  // The static handle names the host of the latest call. Destroying that host must not cancel the
  // call scheduled earlier on the other one.
  EXPECT_EQ(Timer_hop::behaviour.get().get(), gone);
  Destroy(gone->gameObject());
  // 0.45 seconds is just short of the delay and 0.55 just past it; the extra second afterwards
  // shows that the call does not repeat.
  app->Run(0.45f);
  EXPECT_EQ(ran, 0);
  app->Run(0.1f);
  app->Run(1);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(lost, 0);
}

TEST_F(BoxScene, ToastsShowOneAtATimeInOrder) {
  SceneObject* canvas = gb::kit::ScreenCanvas();
  // As in scene data: the toast wakes with its children in place.
  SceneObject* holder = SceneObject::Create("Toast", canvas);
  holder->SetActive(false);
  auto* toast = holder->AddComponent<Toast_hop>();
  Image* background =
      gb::kit::Picture("Background", toast->gameObject(), {0, 0}, {100, 100}, Color::black());
  Text* message = gb::kit::Label("Message", toast->gameObject(), {0, 0}, {900, 100}, "", 40);
  toast->backgroundTransform = background->gameObject()->GetComponent<RectTransform>();
  toast->messageTransform = message->gameObject()->GetComponent<RectTransform>();
  holder->SetActive(true);
  app->Frames(1);
  // Nothing has been queued yet, so the toast must have hidden its background by itself.
  EXPECT_FALSE(background->gameObject()->activeSelf());
  toast->ShowMessage("你获得了 52 苹果", 1.5f);
  // Sent while the first message is showing, so it has to wait: the text checked below is still
  // the first one.
  toast->ShowMessage("哟! 苹果不够了", 1.5f);
  EXPECT_TRUE(toast->isShowing);
  EXPECT_EQ(message->text, "你获得了 52 苹果");
  app->Frames(1);
  // The background is fitted to the text with 30 units to spare, checked after a frame has passed.
  EXPECT_NEAR(toast->backgroundTransform->rect().width, message->preferredWidth() + 30, 1e-3);
  app->Run(1.5f);  // shown for its time, now hiding
  EXPECT_EQ(message->text, "你获得了 52 苹果");
  // With 1.5 seconds shown and one hidden, the next message is due at about 2.5 seconds; the
  // checks at roughly 2.4 and 2.6 fall on either side.
  app->Run(0.9f);
  EXPECT_EQ(message->text, "你获得了 52 苹果");
  app->Run(0.2f);  // hidden a second: the next one
  EXPECT_EQ(message->text, "哟! 苹果不够了");
  EXPECT_TRUE(background->gameObject()->activeSelf());
  // Long enough for the second message's 1.5 seconds and its hidden second; with the queue empty
  // the toast then goes idle.
  app->Run(2.6f);
  EXPECT_FALSE(toast->isShowing);
  EXPECT_FALSE(background->gameObject()->activeSelf());
}

}  // namespace
}  // namespace arcade
