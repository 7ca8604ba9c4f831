// "MeltChocolate" played through the real scene: the colour pick, the bowl, the 10 s melt and the
// four dips.
#include "chinese_food/dishes/fortune_cookies/melt_chocolate_scene.h"

#include <gtest/gtest.h>

#include "chinese_food/data/items_colors.h"
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/progress_bar.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/testing/dish_test_app.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"

namespace wok {

using testing::DishTestApp;

namespace {

const std::vector<gb::Color>& smgColors() {
  return PickerPages::Colors("ChocolateColors")->colors;
}

gb::Color Chocolate(int k) {
  return smgColors().at(k);
}

struct MeltRun {
  DishTestApp d;
  MeltChocolateScene* ctl = nullptr;

  void Open(int flavour = -1) {
    GameData::selectedFlavor = flavour;
    d.Open("MeltChocolate", 1.0f);
    ctl = gb::FindObjectOfType<MeltChocolateScene>();
    ASSERT_NE(ctl, nullptr);
  }
  void Pick(int item) { ASSERT_TRUE(d.TapOn("Item" + std::to_string(item) + "/imgPlate/Image")); }
  // Colour `item`, the bowl in and tapped, and back out: the stove is ready.
  void UpToTheStove(int item) {
    Pick(item);
    d.app.Run(1.5f);
    ASSERT_EQ(ctl->phase, 2);
    ASSERT_TRUE(d.TapOn("BowlCollider"));
    d.app.Run(6.0f);
    ASSERT_TRUE(ctl->ButtonStove->bEnabled);
  }
  // From the stove's tap until the tray is in.
  void Melted() {
    ASSERT_TRUE(d.TapOn("ButtonStove"));
    d.app.Run(13.5f);
    ASSERT_EQ(ctl->phase, 5);
  }
  void Dip(int cookie) {
    ASSERT_TRUE(d.Drag("FortuneCookie" + std::to_string(cookie), "ChocolateTarget", 30, 18));
    d.app.Run(4.5f);
  }
  gb::Image* CookiePart(int cookie, bool coat) {
    gb::Transform* image = ctl->FortuneCookies[cookie]->transform().GetChild(0);
    return (coat ? image->GetChild(0) : image)->gameObject()->GetComponent<gb::Image>();
  }
};

struct Melt : ::testing::Test, MeltRun {};

}  // namespace

TEST_F(Melt, OnePickTintsTheBowlsPiecesAndBringsTheBowlToBeTapped) {
  Open();
  EXPECT_EQ(DragItem::OneItemEnabledNo, 0);
  EXPECT_FALSE(ctl->bowl->gameObject()->activeSelf());
  Pick(3);
  EXPECT_EQ(GameData::chocolateFillColor, 2);
  EXPECT_EQ(ctl->phase, 2);
  Pick(5);  // the strip is leaving; a pick now is ignored
  d.app.Run(0.1f);
  ctl->ScrollMenuButtonClicked(4);
  EXPECT_EQ(GameData::chocolateFillColor, 2);
  EXPECT_FALSE(ctl->BowlCollider->activeSelf());
  d.app.Run(1.5f);
  EXPECT_TRUE(ctl->bowl->gameObject()->activeSelf());
  EXPECT_NEAR(gb::Vector3::Distance(ctl->bowl->position(), ctl->BowlEndPos->position()), 0, 0.02f);
  EXPECT_TRUE(ctl->BowlCollider->activeSelf());
  EXPECT_TRUE(ctl->bowl->gameObject()->GetComponent<ItemAction>()->bEnabled);
  gb::Transform* pieces = ctl->bowl->GetChild(0);
  int tinted = 0;
  for (int i = 0; i < pieces->childCount(); ++i) {
    gb::SceneObject* p = pieces->GetChild(i)->gameObject();
    if (!p->CompareTag("ScrollMenuColor")) continue;
    EXPECT_EQ(p->GetComponent<gb::Image>()->color, Chocolate(2));
    ++tinted;
  }
  EXPECT_EQ(tinted, 7);
  EXPECT_FALSE(ctl->ButtonStove->bEnabled);
}

TEST_F(Melt, TheMeltTakesTenSecondsAfterASecondWithTheBubblesFromItsHalf) {
  Open();
  UpToTheStove(2);
  // The pieces went into the dish; the bowl went home.
  EXPECT_EQ(ctl->Dish->GetChild(4)->childCount(), 7);
  EXPECT_FALSE(ctl->bowl->gameObject()->activeSelf());
  ASSERT_TRUE(d.TapOn("ButtonStove"));
  const double tap = d.Last("play OnOffSound");
  double bubbles = -1, halfBar = -1;
  while (d.Now() < tap + 12.5) {
    d.app.Frames(1);
    if (bubbles < 0 && ctl->chocolateBoilParticles->gameObject()->activeSelf()) {
      bubbles = d.Now();
      halfBar = ctl->progressBar->Value;
      EXPECT_FALSE(ctl->Dish->GetChild(4)->gameObject()->activeSelf());
      EXPECT_EQ(ctl->imgMeltedChocolate->color, Chocolate(1));
    }
  }
  EXPECT_NEAR(d.Last("play FryingSound") - tap, 1.0, 0.02);
  EXPECT_NEAR(bubbles - tap, 6.0, 0.05);
  EXPECT_NEAR(halfBar, 0.5f, 0.003f);
  EXPECT_NEAR(d.Last("stop FryingSound") - d.Last("play FryingSound"), 10.0, 0.05);
  EXPECT_EQ(d.Count("play FryingSound"), 1);
  EXPECT_FALSE(ctl->progressBar->gameObject()->activeSelf());
  EXPECT_TRUE(ctl->Tray->gameObject()->activeSelf());
  d.app.Run(1.0f);
  EXPECT_EQ(ctl->phase, 5);
  EXPECT_EQ(DragItem::OneItemEnabledNo, 1);
  EXPECT_FALSE(ctl->chocolateBoilParticles->gameObject()->activeSelf());
}

TEST_F(Melt, TheCookiesTakeTheFlavourAndTheChocolateChosenEarlier) {
  for (auto [flavour, colour] : {std::pair{-1, 0}, std::pair{3, 3}}) {
    SCOPED_TRACE(flavour);
    MeltRun m;
    m.Open(flavour);
    m.UpToTheStove(5);
    m.Melted();
    gb::Color dough = PickerPages::Colors("FortuneCookieColors")->colors.at(colour);
    for (int i = 0; i < MeltChocolateScene::kCookies; ++i) {
      EXPECT_EQ(m.CookiePart(i, false)->color, dough);
      EXPECT_EQ(m.CookiePart(i, true)->color, Chocolate(4));
      EXPECT_FALSE(m.CookiePart(i, true)->gameObject()->activeSelf());
    }
  }
}

// A chocolate outside the picker's table (only a message can ask for one) is logged, and the
// pieces, the melted chocolate and the coats keep the colours they had.
TEST_F(Melt, AChocolateOutsideTheTableIsLoggedAndLeavesEveryColourAsItWas) {
  Open();
  const gb::Color coat{0.3f, 0.2f, 0.1f, 1};
  for (int i = 0; i < MeltChocolateScene::kCookies; ++i) CookiePart(i, true)->color = coat;
  ctl->imgMeltedChocolate->color = {0.4f, 0.25f, 0.15f, 0};
  gb::Image* piece = nullptr;
  int pieces = 0;
  for (int i = 0; i < ctl->bowl->GetChild(0)->childCount(); ++i) {
    gb::SceneObject* p = ctl->bowl->GetChild(0)->GetChild(i)->gameObject();
    if (!p->CompareTag("ScrollMenuColor")) continue;
    if (!piece) piece = p->GetComponent<gb::Image>();
    ++pieces;
  }
  ASSERT_TRUE(piece);
  const gb::Color pieceBefore = piece->color;
  const int beyond = static_cast<int>(smgColors().size());
  ctl->ScrollMenuButtonClicked(beyond);
  EXPECT_EQ(GameData::chocolateFillColor, beyond);
  d.app.Run(1.5f);
  ASSERT_EQ(ctl->phase, 2);
  ASSERT_TRUE(d.TapOn("BowlCollider"));
  d.app.Run(6.0f);
  Melted();
  const std::string warning = "MeltChocolateScene: no colour " + std::to_string(beyond) + " (of " +
                              std::to_string(beyond) + ")";
  EXPECT_EQ(d.app.LogCount(warning), pieces + 1);  // each piece's tint and the melt's
  EXPECT_EQ(piece->color, pieceBefore);
  EXPECT_EQ(ctl->imgMeltedChocolate->color, (gb::Color{0.4f, 0.25f, 0.15f, 1}));
  for (int i = 0; i < MeltChocolateScene::kCookies; ++i)
    EXPECT_EQ(CookiePart(i, true)->color, coat);
}

TEST_F(Melt, EachCookieDipsOnceAndTheFourthCompletesTheScene) {
  Open();
  UpToTheStove(1);
  Melted();
  for (int n = 1; n <= 4; ++n) {
    Dip(n);
    EXPECT_EQ(ctl->cookiesDone, n);
    EXPECT_TRUE(CookiePart(n - 1, true)->gameObject()->activeSelf());
    EXPECT_EQ(ctl->animButtonNext->gameObject()->activeSelf(), n == 4);
  }
  EXPECT_EQ(d.Count("play ActionCompleted"), 1);
  Dip(2);
  EXPECT_EQ(ctl->cookiesDone, 4);
  EXPECT_EQ(d.Count("play ActionCompleted"), 1);
}

// The bowl keeps its tap while it tips: a second tap re-ran the step, flew the bowl back again
// and switched the stove back on after the melt had begun, so that the melt could run twice.
TEST_F(Melt, ASecondTapOnTheTippingBowlChangesNothing) {
  Open();
  Pick(1);
  d.app.Run(1.5f);
  ASSERT_TRUE(d.TapOn("BowlCollider"));
  d.app.Run(1.0f);
  ASSERT_TRUE(d.TapOn("BowlCollider"));
  d.app.Run(5.0f);
  ASSERT_TRUE(d.TapOn("ButtonStove"));
  d.app.Run(2.0f);
  EXPECT_EQ(d.Count("play InsertFruit"), 1);
  EXPECT_FALSE(ctl->ButtonStove->bEnabled);
  EXPECT_EQ(ctl->phase, 4);
  ASSERT_TRUE(d.TapOn("ButtonStove"));
  d.app.Run(12.0f);
  EXPECT_EQ(d.Count("play FryingSound"), 1);
  EXPECT_EQ(ctl->phase, 5);
}

TEST_F(Melt, HomeYesDuringTheMeltStopsTheFryingAndFreesTheDragItems) {
  Open();
  UpToTheStove(1);
  ASSERT_TRUE(d.TapOn("ButtonStove"));
  d.app.Run(3.0f);
  ASSERT_TRUE(d.TapOn("ButtonHome"));
  d.app.Run(1.0f);
  ASSERT_TRUE(d.TapOn("ButtonYes"));
  EXPECT_EQ(d.Count("stop FryingSound"), 1);
  EXPECT_EQ(DragItem::OneItemEnabledNo, -1);
  d.app.Run(2.0f);
  EXPECT_EQ(d.app.ActiveScene(), "HomeScene_wok");
}

// Next: the frying stopped, every drag item free, the decoration scene one frame later; this
// scene writes no "Load Next".
TEST_F(Melt, NextStopsTheFryingFreesTheDragItemsAndGoesToTheDecoration) {
  Open();
  SoundManager_wok* sm = SoundManager_wok::Instance();
  sm->Play_Sound(sm->Source("FryingSound"));
  ctl->ButtonNextClicked();  // as the shown Next does once the cookies are dipped
  EXPECT_EQ(d.Count("stop FryingSound"), 1);
  d.app.Frames(1);
  EXPECT_EQ(DragItem::OneItemEnabledNo, -1);
  EXPECT_FALSE(d.app.Logged("Load Next"));
  d.app.Run(1.3f);
  EXPECT_EQ(d.app.ActiveScene(), "DecorateFortuneCookie");
}

}  // namespace wok
