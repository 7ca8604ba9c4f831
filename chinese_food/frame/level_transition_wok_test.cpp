#include "chinese_food/frame/level_transition_wok.h"

#include <gtest/gtest.h>

#include "chinese_food/frame/escape_button_manager.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/frame/menu_manager_wok.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/frame/wok_test_app.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"

namespace {

using V = std::vector<std::string>;

bool Blocked() {
  auto* o = gb::SceneObject::Find("BlockAll");
  return o && o->GetComponent<gb::CanvasGroup>()->blocksRaycasts;
}

TEST(SceneFlow, FirstHomeVisitHasNoCurtainAndHoldsInput) {
  gb::testing::TestApp app(&wok_test::Scenes());
  wok_test::SceneLog scenes(app);
  app.Start();
  app.Frames(1);
  EXPECT_EQ(app.ActiveScene(), "HomeScene_wok");
  EXPECT_FALSE(gb::SceneObject::Find("TransitionImageC"));
  EXPECT_TRUE(Blocked());
  app.Run(0.45f);
  EXPECT_TRUE(MenuManager_wok::bFirstLoadMainScene.get());
  app.Run(0.1f);
  EXPECT_FALSE(MenuManager_wok::bFirstLoadMainScene.get());
  EXPECT_TRUE(Blocked());
  app.Run(1.1f);
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(EscapeButtonManager::EscapeButonFunctionStack.get(), V{"ExitGame"});
}

}  // namespace

namespace {

TEST(SceneFlow, PlayThenADishThenHomeGoThroughTheCurtain) {
  gb::testing::TestApp app(&wok_test::Scenes());
  wok_test::SceneLog scenes(app);
  app.Start();
  app.Run(2.0f);
  ASSERT_TRUE(wok_test::Tap(app, "ButtonPlay"));
  app.Run(0.2f);
  gb::SceneObject* curtain = gb::SceneObject::Find("TransitionImageC");
  ASSERT_TRUE(curtain);
  EXPECT_TRUE(Blocked());
  app.Run(1.2f);
  EXPECT_EQ(app.ActiveScene(), "SelectMiniGame");
  EXPECT_EQ(scenes.names, (V{"Start", "HomeScene_wok", "TransitionScene_wok", "SelectMiniGame"}));
  app.Run(2.5f);
  EXPECT_FALSE(gb::SceneObject::Find("TransitionImageC"));  // opened and hidden again
  ASSERT_TRUE(wok_test::Tap(app, "Dish4"));
  app.Run(1.5f);
  EXPECT_EQ(app.ActiveScene(), "DimSumMakingMachine");
  app.Run(2.0f);
  EXPECT_EQ(EscapeButtonManager::EscapeButonFunctionStack.get(), V{"ButtonHomeClicked"});
  ASSERT_TRUE(wok_test::Tap(app, "Menus/ButtonHome"));
  EXPECT_TRUE(gb::SceneObject::Find("PopUpAreYouSure"));
  app.Run(0.6f);
  ASSERT_TRUE(wok_test::Tap(app, "ButtonYes"));
  app.Run(1.5f);
  EXPECT_EQ(app.ActiveScene(), "HomeScene_wok");
  app.Run(2.0f);
  EXPECT_EQ(EscapeButtonManager::EscapeButonFunctionStack.get(),
            (V{"ExitGame", "CrosspromotionBackPressed"}));
  EXPECT_EQ(GlobalVariables_wok::homeFireCounter.get(), 1);
}

}  // namespace
