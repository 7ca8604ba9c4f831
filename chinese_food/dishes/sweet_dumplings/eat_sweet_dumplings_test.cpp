// "EatSweetDumplings": the colour of the dumplings, the spoon locked until the round starts,
// the spoon's targets (the mouth while it carries; the uneaten dumplings in their order after
// each one is eaten), the win by the last one, and the round-over rule: a spoonful that was under
// way when the round ended changes nothing. Home again within 1 s of No keeps time frozen.
#include <gtest/gtest.h>

#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/sweet_dumplings/eat_sweet_dumplings_scene.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/game_timer.h"
#include "chinese_food/frame/spoon.h"
#include "chinese_food/testing/dish_test_app.h"
#include "engine/ui/image.h"

namespace wok {

using testing::DishTestApp;

namespace {

struct Eat : ::testing::Test {
  DishTestApp d;
  EatSweetDumplingsScene* ctl = nullptr;
  std::vector<gb::Transform*> sd;  // SD1 .. SD4

  void Open(int flavour = -1) {
    GameData::selectedFlavor = flavour;
    d.Open("EatSweetDumplings", 0.0f);
    ctl = gb::FindObjectOfType<EatSweetDumplingsScene>();
    ASSERT_NE(ctl, nullptr);
    for (const auto& t : ctl->dumplings) sd.push_back(t.get());
  }
  void StartRound() {
    d.app.Run(5.2f);
    ASSERT_TRUE(d.TapOn("ButtonTapToEat/Button"));
    d.app.Run(1.3f);
    ASSERT_TRUE(d.app.Logged("START"));
  }
  std::vector<gb::Transform*> Targets() {
    std::vector<gb::Transform*> t;
    for (const auto& r : ctl->spoon->TargetPoint) t.push_back(r.get());
    return t;
  }
  // The spoon's two messages for dumpling `n`, as it sends them: the scoop, then the delivery.
  void Scoop(int n) {
    ctl->spoon->activeItem = sd[n - 1];
    ctl->NextPhase("SD" + std::to_string(n));
  }
  void Delivered() {
    ctl->spoon->activeItem = nullptr;
    ctl->NextPhase("EndDrag");
  }
};

TEST_F(Eat, WithoutAFlavourTheDumplingsTakeColourOneAndTheSpoonWaitsForTheRound) {
  Open(-1);
  d.app.Run(1.1f);
  const gb::Color one = PickerPages::Colors("SweetDumplingsCookedColors")->colors.at(1);
  for (gb::Transform* t : sd) EXPECT_EQ(t->gameObject()->GetComponent<gb::Image>()->color, one);
  EXPECT_EQ(ctl->dumplingsLeft, 4);
  EXPECT_TRUE(ctl->spoon->bIskoriscen);
  d.app.Run(4.1f);
  EXPECT_TRUE(ctl->spoon->bIskoriscen);
  ASSERT_TRUE(d.TapOn("ButtonTapToEat/Button"));
  d.app.Run(1.05f);
  EXPECT_TRUE(ctl->spoon->bIskoriscen);
  d.app.Run(0.1f);
  EXPECT_TRUE(d.app.Logged("START"));
  EXPECT_FALSE(ctl->spoon->bIskoriscen);
}

TEST_F(Eat, EatenDumplingsLeaveTheTargetsInOrderAndTheLastOneWins) {
  Open(2);
  StartRound();
  EXPECT_EQ(Targets(), sd);
  struct Step {
    int eaten;
    std::vector<int> left;
  };
  const Step steps[] = {{2, {1, 3, 4}}, {4, {1, 3}}, {1, {3}}, {3, {}}};
  int eaten = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.eaten);
    Scoop(s.eaten);
    EXPECT_EQ(Targets(), std::vector<gb::Transform*>{ctl->EatPos.get()});
    EXPECT_EQ(ctl->activeItem.get(), sd[s.eaten - 1]);
    Delivered();
    ++eaten;
    EXPECT_EQ(ctl->dumplingsLeft, 4 - eaten);
    EXPECT_EQ(d.Count("play EatSound"), eaten);
    d.app.Frames(1);
    EXPECT_EQ(d.app.engine().Find("SD" + std::to_string(s.eaten)), nullptr);  // destroyed
    if (!s.left.empty()) {
      std::vector<gb::Transform*> want;
      for (int n : s.left) want.push_back(sd[n - 1]);
      EXPECT_EQ(Targets(), want);
      EXPECT_FALSE(ctl->bRoundOver);
    }
  }
  EXPECT_TRUE(ctl->bRoundOver);
  EXPECT_TRUE(ctl->spoon->bIskoriscen);
  EXPECT_TRUE(ctl->spoon->bMovingBack);
  EXPECT_EQ(ctl->imageEndMessage->sprite == ctl->endMessagesSprtes[0], false);
  d.app.Run(2.1f);
  EXPECT_EQ(d.Count("show_Inter_Ad"), 1);
  EXPECT_FALSE(d.app.Logged("KRAJ"));
  // The timer stopped with the last one: neither warning nor the end of time follows.
  d.app.Run(60.0f);
  EXPECT_FALSE(d.app.Logged("OUT OF TIME"));
  EXPECT_EQ(d.Count("show_Inter_Ad"), 1);
  ASSERT_TRUE(d.TapOn("Menus/ButtonNext"));
  d.app.Run(2.0f);
  EXPECT_EQ(d.app.ActiveScene(), "SelectMiniGame");
}

// Three eaten, the last one on the spoon when the time runs out: its delivery after the end is
// not eaten and does not turn the lost round into a win.
TEST_F(Eat, ASpoonfulUnderWayWhenTimeRunsOutChangesNothing) {
  Open();
  StartRound();
  for (int n : {1, 2, 3}) {
    Scoop(n);
    Delivered();
  }
  Scoop(4);
  d.app.Run(60.0f);
  ASSERT_TRUE(d.app.Logged("OUT OF TIME"));
  EXPECT_TRUE(ctl->spoon->bIskoriscen);
  EXPECT_FALSE(ctl->spoon->bDrag);
  d.app.Run(2.1f);
  ASSERT_EQ(d.Count("show_Inter_Ad"), 1);
  const auto targets = Targets();
  Delivered();
  Scoop(4);
  d.app.Run(3.0f);
  EXPECT_EQ(ctl->dumplingsLeft, 1);
  EXPECT_EQ(Targets(), targets);
  EXPECT_NE(d.app.engine().Find("SD4"), nullptr);
  EXPECT_EQ(d.Count("play EatSound"), 3);
  EXPECT_EQ(ctl->imageEndMessage->sprite, ctl->endMessagesSprtes[0]);  // still lost
  EXPECT_EQ(d.Count("show_Inter_Ad"), 1);
  ASSERT_TRUE(d.TapOn("ButtonReplay"));
  d.app.Run(2.0f);
  EXPECT_EQ(d.app.ActiveScene(), "EatSweetDumplings");
  EXPECT_EQ(d.Count("show_Inter_Ad"), 1);
}

// Home, No, and Home again before No's second has passed (by the back key, "ButtonBackClicked":
// the closing pop-up, frozen with the time, still covers the Home button): No's pending restores
// do not run under the new pop-up, and the second No gives the round back.
TEST_F(Eat, HomeAgainWithinASecondOfNoKeepsTheTimeFrozen) {
  Open();
  StartRound();
  const int left = ctl->gameTimer->TimeLeft;
  ASSERT_TRUE(d.TapOn("Menus/ButtonHome"));
  d.app.Run(0.6f);
  ASSERT_TRUE(d.TapOn("ButtonNo"));
  d.app.Run(0.6f);
  d.app.Back();
  d.app.Run(2.0f);
  EXPECT_EQ(gb::Time::timeScale(), 0);
  EXPECT_FALSE(ctl->bEnableEat);
  EXPECT_TRUE(ctl->bPopUpOpen);
  EXPECT_EQ(ctl->gameTimer->TimeLeft, left);
  ASSERT_TRUE(d.TapOn("ButtonNo"));
  d.app.Run(1.2f);
  EXPECT_EQ(gb::Time::timeScale(), 1);
  EXPECT_TRUE(ctl->bEnableEat);
  EXPECT_FALSE(ctl->bPopUpOpen);
}

}  // namespace
}  // namespace wok
