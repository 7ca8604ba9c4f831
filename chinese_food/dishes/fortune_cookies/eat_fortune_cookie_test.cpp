// The fortune-cookie eating round through its real scene: the photograph's mask, the bites, the
// win with its fortune pop-up (no interstitial), the fortune draw, and a bite test that ends
// after the time-out.
#include "chinese_food/dishes/fortune_cookies/eat_fortune_cookie_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/frame/tutorial.h"
#include "chinese_food/testing/dish_test_app.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace wok {
namespace {

using testing::DishTestApp;

// A photograph of the capture's size whose cookie is one small heap: one bite eats it.
std::shared_ptr<gb::Sprite> OneBiteCookie() {
  auto tex = std::make_shared<gb::Texture2D>(963, 939);
  std::vector<gb::Color32> px(963 * 939, gb::Color32(255, 255, 255, 0));
  for (int y = 0; y < 939; ++y)
    for (int x = 0; x < 963; ++x)
      if ((x - 481) * (x - 481) + (y - 469) * (y - 469) < 40 * 40)
        px[y * 963 + x] = gb::Color32(230, 160, 70, 255);
  tex->SetPixels32(px);
  tex->Apply();
  return gb::PlaceholderArt::SpriteOf(tex, {0, 0});
}

std::shared_ptr<gb::Sprite> WrittenMessage() {
  auto tex = std::make_shared<gb::Texture2D>(16, 16);
  tex->SetPixels32(std::vector<gb::Color32>(256, {255, 0, 0, 255}));
  tex->Apply();
  return gb::PlaceholderArt::SpriteOf(tex, {0, 0});
}

struct EatCookie : ::testing::Test {
  DishTestApp d;
  EatFortuneCookieScene* round = nullptr;

  void Open() {
    d.Open("EatFortuneCookie", 1.1f);
    round = gb::FindObjectOfType<EatFortuneCookieScene>();
    ASSERT_NE(round, nullptr);
  }
  void Eat() {
    Open();
    ASSERT_TRUE(d.TapOn("ButtonTapToEat/Button"));
    d.app.Run(1.2f);
    ASSERT_TRUE(round->bEnableEat);
  }
  // A tap in the middle of the photograph.
  void Bite() { d.app.gestures().Tap({540, 840}); }
  bool PopUpShown() const { return round->PopupFortuneMessage->gameObject()->activeSelf(); }
  const std::string& Fortune() const { return round->txtFortuneMessage->text; }
};

TEST_F(EatCookie, ThePhotographIsEatenThroughAMaskOfItsProportions) {
  GameData::FinishedMealSprite = OneBiteCookie();
  Open();
  EXPECT_EQ(round->eatFortuneCookieImage->texture.get(),
            GameData::FinishedMealSprite.get()->texture().get());
  EXPECT_EQ(round->eatFortuneCookieImage->material()->GetTexture("_AlphaTex"), round->texCopy);
  EXPECT_EQ(round->maskWidth(), 300);
  EXPECT_EQ(round->maskHeight(), 292);
  EXPECT_FALSE(PopUpShown());
  EXPECT_FALSE(round->animButtonNext->gameObject()->activeSelf());
}

// Each press while eating logs the four edge tests; outside the picture, while paused or after
// the win nothing is bitten.
TEST_F(EatCookie, BitesOnlyInsideThePictureWhileEatingAndNotPaused) {
  Eat();
  const int food = round->CountFood();
  d.app.gestures().Tap({540, 200});
  EXPECT_TRUE(d.app.Logged("True  True  False  True"));
  EXPECT_EQ(round->CountFood(), food);
  EXPECT_TRUE(round->bEnableEat);

  GlobalVariables_wok::bPauseGame = true;
  Bite();
  GlobalVariables_wok::bPauseGame = false;
  EXPECT_FALSE(d.app.Logged("True  True  True  True"));
  EXPECT_EQ(round->CountFood(), food);

  Bite();
  EXPECT_EQ(d.app.LogCount("True  True  True  True"), 1);
  EXPECT_LT(round->CountFood(), food);
  EXPECT_FALSE(round->bEnableEat);  // for the 0.3-s test
  d.app.Run(0.35f);
  EXPECT_TRUE(round->bEnableEat);
  EXPECT_FALSE(round->bShowMessage);
}

// Hint 0 waits for the eating to start (none before Tap to eat), shows the hand after its table
// delay, and the first press stops it.
TEST_F(EatCookie, HintZeroComesWhenEatingStartsAndAPressStopsIt) {
  Open();
  Tutorial* hint = Tutorial::Instance.get().get();
  ASSERT_TRUE(hint);
  d.app.Run(2.0f);
  ASSERT_TRUE(d.TapOn("ButtonTapToEat/Button"));
  d.app.Run(1.0f);
  EXPECT_FALSE(d.app.Logged("START"));
  EXPECT_EQ(hint->phase, -1);
  d.app.Run(0.2f);
  ASSERT_TRUE(d.app.Logged("START"));
  EXPECT_EQ(hint->phase, 0);
  EXPECT_FALSE(hint->bActive);
  d.app.Run(2.2f);
  EXPECT_TRUE(hint->bActive);
  d.app.gestures().Tap({540, 200});  // outside the picture: no bite, but the hand goes
  EXPECT_FALSE(hint->bActive);
  EXPECT_TRUE(round->bEnableEat);
}

TEST_F(EatCookie, AWinOpensTheFortuneWithoutAnAdvertAndItsTapShowsNextAndReplay) {
  GameData::FinishedMealSprite = OneBiteCookie();
  Eat();
  Bite();
  d.app.Run(0.35f);
  EXPECT_EQ(d.app.LogCount("KRAJ"), 1);
  EXPECT_EQ(d.Count("play ActionCompleted"), 1);
  EXPECT_TRUE(round->bShowMessage);
  EXPECT_FALSE(round->eatFortuneCookieImage->enabled());
  EXPECT_TRUE(round->animEndMenu->gameObject()->activeSelf());
  const auto& ends = round->endMessagesSprtes;
  EXPECT_TRUE(round->imageEndMessage->sprite == ends[1] ||
              round->imageEndMessage->sprite == ends[2]);
  // No more bites once won.
  Bite();
  EXPECT_EQ(d.app.LogCount("True  True  True  True"), 1);

  d.app.Run(1.8f);
  EXPECT_FALSE(PopUpShown());
  d.app.Run(0.3f);
  ASSERT_TRUE(PopUpShown());
  EXPECT_NE(std::find(EatFortuneCookieScene::FortuneTexts.begin(),
                      EatFortuneCookieScene::FortuneTexts.end(), Fortune()),
            EatFortuneCookieScene::FortuneTexts.end());
  EXPECT_FALSE(round->animButtonNext->gameObject()->activeSelf());
  EXPECT_FALSE(round->ButtonReplay->activeSelf());
  EXPECT_EQ(d.Count("show_Inter_Ad"), 0);

  d.app.Run(0.5f);
  ASSERT_TRUE(d.TapOn("PopupFortuneMessage"));
  EXPECT_TRUE(d.app.Logged("FinishReadingMessage2"));
  EXPECT_TRUE(round->animButtonNext->gameObject()->activeSelf());
  EXPECT_TRUE(round->ButtonReplay->activeSelf());
  EXPECT_FALSE(round->animTimer->gameObject()->activeSelf());
  EXPECT_TRUE(round->animTimerAndReplayHolder->GetBool("bShow"));
  // The pop-up's tap fires once.
  d.app.Run(0.5f);
  d.TapOn("PopupFortuneMessage");
  EXPECT_EQ(d.app.LogCount("FinishReadingMessage2"), 1);
  d.app.Run(3.0f);
  EXPECT_EQ(d.Count("show_Inter_Ad"), 0);
}

// Three texts a fifth each and the written message two fifths; without a written message only
// the texts, since its picture would be empty.
struct DrawCase {
  const char* name;
  bool written;
  int lowest;
  int highest;
};

class FortuneDraw : public EatCookie, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(FortuneDraw, ComesFromTheTextsAndTheWrittenMessage) {
  const DrawCase& c = GetParam();
  if (c.written) GameData::FortuneMessageSprite = WrittenMessage();
  std::array<int, 5> seen{};
  const int draws = 5000;
  for (int i = 0; i < draws; ++i) {
    int r = EatFortuneCookieScene::DrawFortune();
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 5);
    ++seen[r];
  }
  for (int r = 0; r < 5; ++r) {
    if (r < c.lowest || r > c.highest) {
      EXPECT_EQ(seen[r], 0) << r;
    } else {
      EXPECT_NEAR(seen[r], draws / (c.highest + 1), draws / 20) << r;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FortuneDraw,
                         ::testing::Values(DrawCase{"NoMessageWritten", false, 0, 2},
                                           DrawCase{"MessageWritten", true, 0, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// Over a few wins with a written message both endings come: a text with the pop-up's own
// picture, or no text and the written message's picture.
TEST_F(EatCookie, TheWrittenMessageShowsAsThePicturesFortune) {
  GameData::FortuneMessageSprite = WrittenMessage();
  bool text = false, picture = false;
  for (int seed = 1; seed <= 8 && !(text && picture); ++seed) {
    Eat();
    std::shared_ptr<gb::Sprite> paper = round->imageFortuneMessage->sprite;
    gb::Random::InitState(seed);
    round->Win();
    d.app.Run(2.1f);
    ASSERT_TRUE(PopUpShown());
    if (Fortune().empty()) {
      picture = true;
      EXPECT_EQ(round->imageFortuneMessage->sprite, GameData::FortuneMessageSprite.get());
    } else {
      text = true;
      EXPECT_EQ(round->imageFortuneMessage->sprite, paper);
    }
  }
  EXPECT_TRUE(text);
  EXPECT_TRUE(picture);
}

// A bite just before the time runs out: its test ends after the loss and changes nothing, not
// even though that bite left less than 2 %.
TEST_F(EatCookie, ABiteTestEndingAfterTheTimeOutChangesNothing) {
  GameData::FinishedMealSprite = OneBiteCookie();
  Eat();
  Bite();
  round->OutOfTime();
  d.app.Run(0.35f);
  EXPECT_EQ(d.app.LogCount("KRAJ"), 0);
  EXPECT_FALSE(round->bShowMessage);
  EXPECT_FALSE(round->bEnableEat);
  EXPECT_TRUE(round->eatFortuneCookieImage->enabled());
  d.app.Run(3.0f);
  EXPECT_FALSE(PopUpShown());
  EXPECT_FALSE(round->bEnableEat);
  EXPECT_EQ(d.Count("show_Inter_Ad"), 1);
  EXPECT_TRUE(round->ButtonReplay->activeSelf());
}

}  // namespace
}  // namespace wok
