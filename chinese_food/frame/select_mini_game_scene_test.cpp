/*
 * Plays the dish selection screen in a running app and checks when input opens, what a choice
 * stores and which scene follows. The Selection fixture gets there by tapping the play button and
 * hands over with the opening sequence just begun. Tests that act on the screen therefore run 2.2
 * seconds first to outlast it.
 */
#include "chinese_food/frame/select_mini_game_scene.h"

#include <gtest/gtest.h>

#include "chinese_food/frame/escape_button_manager.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/frame/level_transition_wok.h"
#include "chinese_food/frame/scroll_menu_drag_item.h"
#include "chinese_food/testing/wok_test_app.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"

namespace wok {

using namespace wok::testing;

namespace {

// A missing BlockAll object counts as not blocked.
bool Blocked() {
  auto* o = gb::SceneObject::Find("BlockAll");
  return o && o->GetComponent<gb::CanvasGroup>()->blocksRaycasts;
}

struct Selection : ::testing::Test {
  gb::testing::TestApp app{&testing::Scenes()};
  void SetUp() override {
    app.Start();
    app.Run(2.0f);
    ASSERT_TRUE(testing::Tap(app, "ButtonPlay"));
    app.Run(1.4f);
    ASSERT_EQ(app.ActiveScene(), "SelectMiniGame");
  }
};

// The opening takes 2.1 seconds from Start, so it still blocks 2.0 seconds after the fixture and
// has ended at 2.15.
TEST_F(Selection, InputIsHeldUntilTheDisplayHasOpened) {
  EXPECT_TRUE(Blocked());
  app.Run(2.0f);
  EXPECT_TRUE(Blocked());
  app.Run(0.15f);
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(EscapeButtonManager::EscapeButonFunctionStack->empty());
}

TEST_F(Selection, TheThirdDishResetsThePerDishStateAndLoadsItsFirstScene) {
  app.Run(2.2f);
  // Values unlike the expected results show what the choice resets: selectedColor goes to -1 and
  // dimSumFlavors to zeros, while selectedFlavor keeps its 4.
  GameData::selectedColor = 2;
  GameData::selectedFlavor = 4;
  GameData::dimSumFlavors = std::array<int, 4>{1, 1, 1, 1};
  ScrollMenuDragItem::bEnableDrag = false;
  auto* scene = gb::FindObjectOfType<SelectMiniGameScene>();
  scene->ScrollMenuButtonClicked(2);
  EXPECT_EQ(GameData::miniGame.get(), 3);
  EXPECT_EQ(GameData::selectedColor.get(), -1);
  EXPECT_EQ(GameData::selectedFlavor.get(), 4);
  EXPECT_EQ(GameData::dimSumFlavors.get(), (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_TRUE(ScrollMenuDragItem::bEnableDrag.get());
  EXPECT_TRUE(scene->animScroll->GetCurrentAnimatorStateInfo(0).IsName("closeScroll"));
  app.Run(1.3f);
  EXPECT_EQ(app.ActiveScene(), "FortuneCookieMixIngredients");
  EXPECT_EQ(GlobalVariables_wok::homeFireCounter.get(), 0);
  EXPECT_EQ(GlobalVariables_wok::nextFireCounter.get(), 0);
}

TEST_F(Selection, AnIndexOutsideTheTableLoadsNothing) {
  app.Run(2.2f);
  gb::FindObjectOfType<SelectMiniGameScene>()->ScrollMenuButtonClicked(5);
  // The choice is stored before the scene is looked up, so 5 still becomes 6 although no scene
  // loads.
  EXPECT_EQ(GameData::miniGame.get(), 6);
  app.Run(2.0f);
  EXPECT_EQ(app.ActiveScene(), "SelectMiniGame");
}

TEST_F(Selection, HomeCountsOneHomePressPlayCountsNone) {
  // The fixture has already pressed play, so zero here shows that play was not counted.
  EXPECT_EQ(GlobalVariables_wok::homeFireCounter.get(), 0);
  app.Run(2.2f);
  ASSERT_TRUE(testing::Tap(app, "Menus/ButtonHome"));
  EXPECT_TRUE(Blocked());
  EXPECT_EQ(GlobalVariables_wok::homeFireCounter.get(), 1);
  app.Run(1.3f);
  EXPECT_EQ(app.ActiveScene(), "HomeScene_wok");
}

TEST_F(Selection, ATappedDishGoesThroughThePicker) {
  app.Run(2.2f);
  ASSERT_TRUE(testing::Tap(app, "Dish2/Image"));
  // Dish2 reaches the handler as index 1, giving miniGame 2 and the second scene in the table.
  EXPECT_EQ(GameData::miniGame.get(), 2);
  app.Run(1.3f);
  EXPECT_EQ(app.ActiveScene(), "SweetDumplingsDough");
}

}  // namespace

}  // namespace wok
