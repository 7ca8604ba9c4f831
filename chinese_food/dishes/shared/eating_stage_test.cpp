// The eating stage through the real eating scenes: what Home and No do to the eating permission
// and the time scale in every state, the endings and their one interstitial each, Replay, and
// the round-over rules.
#include "chinese_food/dishes/shared/eating_stage.h"

#include <gtest/gtest.h>

#include <functional>

#include "chinese_food/dishes/dim_sum/eat_dim_sum.h"
#include "chinese_food/dishes/noodles/eat_noodles_scene.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/game_timer.h"
#include "chinese_food/testing/dish_test_app.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"

namespace wok {

using testing::DishTestApp;

namespace {

struct Eating : ::testing::Test {
  DishTestApp d;
  EatingStage* stage = nullptr;
  void Open(const char* scene, float settle) {
    d.Open(scene, settle);
    stage = gb::FindObjectOfType<EatingStage>();
    ASSERT_NE(stage, nullptr);
  }
  // The noodles' stage, ready and eating.
  void Eat() {
    Open("EatNoodles", 1.1f);
    ASSERT_TRUE(d.TapOn("ButtonTapToEat/Button"));
    d.app.Run(1.2f);
    ASSERT_TRUE(stage->bEnableEat);
  }
  void Home() { ASSERT_TRUE(d.TapOn("Menus/ButtonHome")); }
  void No() { ASSERT_TRUE(d.TapOn("ButtonNo")); }
  // A tap in the middle of the meal: a bite, then a 0.3-s test.
  void Bite() { d.app.gestures().Tap({540, 840}); }
};

struct PermissionCase {
  const char* name;
  std::function<void(Eating&)> before;  // brings the stage into its state
  bool eatingAfterNo;
  bool homeByBackKey = false;
};

class HomeAndNo : public Eating, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(HomeAndNo, FreezeTimeAndGiveBackThePermission) {
  GetParam().before(*this);
  if (GetParam().homeByBackKey) {
    d.app.Back();
  } else {
    Home();
  }
  EXPECT_FALSE(stage->bEnableEat);
  d.app.Frames(1);
  EXPECT_EQ(gb::Time::timeScale(), 0);
  int left = stage->gameTimer->TimeLeft;
  d.app.Run(3.0f);
  EXPECT_EQ(gb::Time::timeScale(), 0);
  EXPECT_EQ(stage->gameTimer->TimeLeft, left);  // the countdown stands still behind the pop-up
  No();
  d.app.Run(0.9f);
  EXPECT_EQ(gb::Time::timeScale(), 0);
  d.app.Run(0.2f);
  EXPECT_EQ(gb::Time::timeScale(), 1);
  d.app.Run(0.4f);  // a bite test pending since Home ends now
  EXPECT_EQ(stage->bEnableEat, GetParam().eatingAfterNo);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HomeAndNo,
    ::testing::Values(
        PermissionCase{"BeforeTheTapToEat", [](Eating& e) { e.Open("EatNoodles", 1.1f); }, false},
        PermissionCase{"WhileEating", [](Eating& e) { e.Eat(); }, true},
        PermissionCase{"InABiteTest",
                       [](Eating& e) {
                         e.Eat();
                         e.Bite();
                         ASSERT_FALSE(e.stage->bEnableEat);
                       },
                       true},
        PermissionCase{"AfterTheWin",
                       [](Eating& e) {
                         e.Eat();
                         e.stage->Win();
                       },
                       false},
        PermissionCase{"AfterTheTimeOut",
                       [](Eating& e) {
                         e.Eat();
                         e.stage->OutOfTime();
                       },
                       false},
        // Home again within a second of No (by the back key: the closing pop-up, frozen with the
        // time, still covers the Home button): the first No's restores would run behind the new
        // pop-up (time back to 1, eating on) and the next No would give back "off".
        PermissionCase{"HomeAgainWithinASecondOfNo",
                       [](Eating& e) {
                         e.Eat();
                         e.Home();
                         e.d.app.Run(0.6f);
                         e.No();
                         e.d.app.Run(0.6f);
                       },
                       true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Each ending shows its end message and asks the host for one interstitial, 2 s after the end
// menu shows; Replay and Next ask for none.
struct EndingCase {
  const char* name;
  bool win;
};

class Endings : public Eating, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(Endings, OneInterstitialTwoSecondsLaterThenReplayWithout) {
  Eat();  // "START" came 0.07 s before this
  double end = 0;
  if (GetParam().win) {
    end = d.Now();
    stage->Win();
  } else {
    d.app.Run(58.85f);  // the countdown ends 59 s after it started
    EXPECT_FALSE(d.app.Logged("OUT OF TIME"));
    d.app.Run(0.15f);
    EXPECT_TRUE(d.app.Logged("OUT OF TIME"));
    end = d.Last("play OutOfTimeSound");
  }
  EXPECT_EQ(d.app.LogCount(GetParam().win ? "KRAJ" : "OUT OF TIME"), 1);
  const auto& sprites = stage->endMessagesSprtes;
  auto shown = stage->imageEndMessage->sprite;
  if (GetParam().win) {
    EXPECT_TRUE(shown == sprites[1] || shown == sprites[2]);
  } else {
    EXPECT_EQ(shown, sprites[0]);
  }
  d.app.Run(3.0f);
  EXPECT_EQ(d.Count("show_Inter_Ad"), 1);
  EXPECT_NEAR(d.Last("show_Inter_Ad") - end, 2.0, 0.02);
  EXPECT_TRUE(stage->ButtonReplay->activeSelf());
  ASSERT_TRUE(d.TapOn("ButtonReplay"));
  d.app.Run(1.3f);
  EXPECT_EQ(d.app.ActiveScene(), "EatNoodles");
  d.app.Run(5.0f);
  EXPECT_EQ(d.Count("show_Inter_Ad"), 1);
  EXPECT_EQ(gb::FindObjectOfType<GameTimer>()->TimeLeft, 60);
}

INSTANTIATE_TEST_SUITE_P(Table, Endings,
                         ::testing::Values(EndingCase{"Win", true}, EndingCase{"OutOfTime", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A meal of one small heap: the first bite leaves less than 2 % of it.
std::shared_ptr<gb::Sprite> OneBiteMeal() {
  auto tex = std::make_shared<gb::Texture2D>(963, 939);
  std::vector<gb::Color32> px(963 * 939, gb::Color32(255, 255, 255, 0));
  for (int y = 0; y < 939; ++y)
    for (int x = 0; x < 963; ++x)
      if ((x - 481) * (x - 481) + (y - 469) * (y - 469) < 40 * 40)
        px[y * 963 + x] = gb::Color32(250, 220, 110, 255);
  tex->SetPixels32(px);
  tex->Apply();
  return gb::PlaceholderArt::SpriteOf(tex, {0, 0});
}

TEST_F(Eating, OneBiteOfASmallMealWins) {
  GameData::FinishedMealSprite = OneBiteMeal();
  Eat();
  Bite();
  d.app.Run(0.35f);
  EXPECT_EQ(d.app.LogCount("KRAJ"), 1);
}

// The countdown ends during a bite test: the test's result is not used, eating stays off and
// the stage stays lost, with one interstitial.
TEST_F(Eating, ABiteTestEndingAfterTheTimeOutDecidesNothing) {
  GameData::FinishedMealSprite = OneBiteMeal();
  Eat();
  Bite();
  stage->OutOfTime();
  d.app.Run(0.35f);
  EXPECT_EQ(d.app.LogCount("KRAJ"), 0);
  EXPECT_FALSE(stage->bEnableEat);
  d.app.Run(3.0f);
  EXPECT_EQ(d.Count("show_Inter_Ad"), 1);
  EXPECT_FALSE(stage->bEnableEat);
}

// The time runs out in the dim-sum stage with no piece in hand: every piece stops (gate 3), and
// a piece dipped or eaten after the loss changes nothing.
TEST_F(Eating, AfterTheTimeOutNoPieceMovesOrCounts) {
  Open("EatDimSum", 6.6f);
  ASSERT_TRUE(d.TapOn("ButtonTapToEat/Button"));
  d.app.Run(1.2f);
  ASSERT_TRUE(d.app.Logged("START"));
  auto* eater = gb::FindObjectOfType<EatDimSum>();
  d.app.Run(59.0f);
  ASSERT_TRUE(d.app.Logged("OUT OF TIME"));
  EXPECT_EQ(DragItem::OneItemEnabledNo.get(), 3);
  ASSERT_TRUE(d.Drag("DimSumPiece0", "SauceBowl"));
  d.app.Run(3.0f);
  EXPECT_FALSE(eater->activeItem);
  eater->NextPhase("InSauce");
  for (int i = 0; i < 4; ++i) eater->NextPhase("DSEat");
  d.app.Run(4.0f);
  EXPECT_EQ(eater->dimSumLeft, 4);
  EXPECT_EQ(d.app.LogCount("DSEat"), 0);
  EXPECT_EQ(d.app.LogCount("KRAJ"), 0);
  EXPECT_EQ(d.Count("show_Inter_Ad"), 1);
}

}  // namespace

}  // namespace wok
