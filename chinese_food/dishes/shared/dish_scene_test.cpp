// The dish scene frame through the real dish scenes: the back-key stack with Home, No and the
// back key, the scene table's rows (where Next leads, what Yes and Next stop and write), and the
// drag gate that the scenes set when they open.
#include "chinese_food/dishes/shared/dish_scene.h"

#include <gtest/gtest.h>

#include "chinese_food/dishes/noodles/boil_noodles_scene.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/escape_button_manager.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/testing/dish_test_app.h"

namespace wok {

using testing::DishTestApp;

namespace {

using V = std::vector<std::string>;

V& Stack() {
  return EscapeButtonManager::EscapeButonFunctionStack.get();
}
bool Open() {
  return gb::SceneObject::Find("PopUpAreYouSure") != nullptr;
}

struct SceneCase {
  const char* scene;
  float ready;  // seconds from the load to the ready step
};

class BackKey : public ::testing::TestWithParam<SceneCase> {};

// Home by button or by the back key, then No: one "ButtonHomeClicked" is left on the stack each
// time; the back key confirms an open pop-up and goes home. The eating stage answers the back key
// as the making scenes do.
TEST_P(BackKey, HomeOrBackThenNoLeavesOneHomeEntryAndBackConfirms) {
  DishTestApp d;
  d.Open(GetParam().scene, GetParam().ready);
  EXPECT_EQ(Stack(), V{"ButtonHomeClicked"});
  ASSERT_TRUE(d.TapOn("Menus/ButtonHome"));
  EXPECT_TRUE(Open());
  EXPECT_EQ(Stack(), (V{"ButtonHomeClicked", "ButtonHomeYesClicked"}));
  d.app.Run(0.6f);
  ASSERT_TRUE(d.TapOn("ButtonNo"));
  EXPECT_EQ(Stack(), V{"ButtonHomeClicked"});
  d.app.Run(1.6f);
  EXPECT_FALSE(Open());
  d.app.Back();
  EXPECT_TRUE(Open());
  EXPECT_EQ(Stack(), V{"ButtonHomeYesClicked"});
  d.app.Run(0.6f);
  ASSERT_TRUE(d.TapOn("ButtonNo"));
  EXPECT_EQ(Stack(), V{"ButtonHomeClicked"});
  // The key's 2-s lock runs in game time, which stands while the eating stage's pop-up is open.
  d.app.Run(3.2f);
  EXPECT_FALSE(Open());
  ASSERT_TRUE(d.TapOn("Menus/ButtonHome"));
  d.app.Run(0.6f);
  d.app.Back();
  d.app.Run(2.5f);
  EXPECT_EQ(d.app.ActiveScene(), "HomeScene_wok");
  EXPECT_EQ(gb::Time::timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BackKey,
    ::testing::Values(SceneCase{"BoilNoodles", 1.0f}, SceneCase{"CookDimSum", 1.3f},
                      SceneCase{"EatNoodles", 1.2f}, SceneCase{"EatDimSum", 1.2f},
                      SceneCase{"MeltChocolate", 1.0f}, SceneCase{"DecorateFortuneCookie", 1.5f}),
    [](const auto& info) { return std::string(info.param.scene); });

struct RowCase {
  const char* scene;
  float ready;
  const char* next;
  std::vector<std::string> stopped;  // looping sounds Next stops
  int gateAfterNext;                 // the drag gate when Next has left (-9: not written)
  int loadNextLines = 1;             // "Load Next" lines written on the way
};

class Rows : public ::testing::TestWithParam<RowCase> {};

// Next stops the row's looping sounds, logs "Load Next" (unless the scene writes no such line)
// and loads the row's next scene through the curtain; the stir-fry leaves every drag item free.
TEST_P(Rows, NextLeadsToTheRowsNextScene) {
  const RowCase& c = GetParam();
  DishTestApp d;
  d.Open(c.scene, c.ready);
  DragItem::OneItemEnabledNo = 5;
  for (const std::string& s : c.stopped) {
    SoundManager_wok* sm = SoundManager_wok::Instance();
    sm->Play_Sound(sm->Source(s));
  }
  gb::FindObjectOfType<DishScene>()->ButtonNextClicked();
  for (const std::string& s : c.stopped) EXPECT_EQ(d.Count("stop " + s), 1) << s;
  d.app.Frames(1);
  EXPECT_EQ(d.app.LogCount("Load Next"), c.loadNextLines);
  EXPECT_EQ(DragItem::OneItemEnabledNo.get(), c.gateAfterNext == -9 ? 5 : c.gateAfterNext);
  d.app.Run(1.3f);
  EXPECT_EQ(d.app.ActiveScene(), c.next);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Rows,
    ::testing::Values(
        RowCase{"NoodlesMakingMachine", 2.1f, "BoilNoodles", {"MachineOnSound"}, -9},
        RowCase{"BoilNoodles", 1.0f, "CookNoodles", {"FryingSound"}, -9},
        RowCase{"CookNoodles", 0.5f, "EatNoodles", {"FryingSound", "FryingSound2"}, -1},
        RowCase{"DimSumMakingMachine", 1.3f, "CookDimSum", {"MachineOnSound"}, -9},
        RowCase{"CookDimSum", 1.3f, "EatDimSum", {"FryingSound"}, -9},
        // the baking and folding of fortune cookies leave without a log line
        RowCase{"BakeFortuneCookies", 2.1f, "MakeFortuneCookies", {"MachineOnSound"}, -9, 0},
        RowCase{"MakeFortuneCookies", 1.0f, "MeltChocolate", {}, -9, 0}),
    [](const auto& info) { return std::string(info.param.scene); });

// The drag gate outlives the scenes: a won dim-sum round leaves it at 1, which no item of the
// boiling scene carries. Its ready step lets every item move again, so the pitcher pours.
TEST(DishGate, BoilingOpensTheGateThatAWonDimSumRoundLeftAtOne) {
  DishTestApp d;
  DragItem::OneItemEnabledNo = 1;
  d.Open("BoilNoodles", 0.5f);
  EXPECT_EQ(DragItem::OneItemEnabledNo.get(), 1);  // until the ready step
  d.app.Run(0.5f);
  EXPECT_EQ(DragItem::OneItemEnabledNo.get(), -1);
  ASSERT_TRUE(d.Drag("Pitcher", "Pot"));
  d.app.Run(5.0f);
  EXPECT_EQ(gb::FindObjectOfType<BoilNoodlesScene>()->phase, 1);
  EXPECT_EQ(d.Count("play WaterSound"), 1);
}

// The making scenes' Yes stops their looping sounds; the stir-fry's also frees every drag item.
TEST(DishYes, StopsTheLoopingSoundsAndGoesHome) {
  DishTestApp d;
  d.Open("CookNoodles", 0.5f);
  SoundManager_wok* sm = SoundManager_wok::Instance();
  sm->Play_Sound(sm->FryingSound);
  sm->Play_Sound(sm->FryingSound2);
  DragItem::OneItemEnabledNo = 3;
  ASSERT_TRUE(d.TapOn("Menus/ButtonHome"));
  d.app.Run(0.6f);
  ASSERT_TRUE(d.TapOn("ButtonYes"));
  EXPECT_EQ(d.Count("stop FryingSound"), 1);
  EXPECT_EQ(d.Count("stop FryingSound2"), 1);
  EXPECT_EQ(DragItem::OneItemEnabledNo.get(), -1);
  d.app.Run(1.3f);
  EXPECT_EQ(d.app.ActiveScene(), "HomeScene_wok");
}

}  // namespace

}  // namespace wok
