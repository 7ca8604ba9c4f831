// Scenes may lack a frame service: the router, the click blocker, the tutorial hand, the pop-up
// manager, the sound service or the curtain. Every call to a missing one is skipped.
#include <gtest/gtest.h>

#include "chinese_food/dishes/shared/dish_stand_in_scene.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/frame/home_scene.h"
#include "chinese_food/frame/level_transition_wok.h"
#include "chinese_food/frame/menu_manager_wok.h"
#include "chinese_food/frame/select_mini_game_scene.h"
#include "chinese_food/frame/watch_video_pop_up.h"
#include "engine/testing/test_app.h"

namespace wok {

namespace {

// Counts error-level lines only, so ordinary log messages do not fail the test.
int Errors(gb::testing::TestApp& app) {
  int n = 0;
  for (const auto& l : app.engine().log().lines())
    if (l.level == gb::LogLevel::Error) ++n;
  return n;
}

TEST(MissingServices, AreSkippedWithoutAnError) {
  gb::SceneRegistry scenes;
  scenes.Register("Bare", 0, [] {
    // The scene holds just the callers under test, without the services they reach for. Each
    // caller has to be present, because the FindObjectOfType results below are used without a null
    // check.
    auto* cam = gb::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<DishStandInScene>();
    cam->AddComponent<SelectMiniGameScene>();
    cam->AddComponent<HomeScene>();
    gb::SceneObject::Create("Broker")->AddComponent<WatchVideoPopUp>();
    // The disabled curtain is still found by type, so its methods can be called directly.
    gb::SceneObject::Create("Curtain")->AddComponent<LevelTransition_wok>()->SetEnabled(false);
  });
  gb::testing::TestApp app(&scenes);
  app.Start();
  app.Run(1.5f);
  auto* dish = gb::FindObjectOfType<DishStandInScene>();
  dish->ButtonHomeClicked();
  dish->ButtonHomeNoClicked();
  for (int i = 0; i < 4; ++i) {
    GlobalVariables_wok::ShowHomeNextInterstitial("home");
    GlobalVariables_wok::ShowHomeNextInterstitial("next");
  }
  auto* curtain = gb::FindObjectOfType<LevelTransition_wok>();
  curtain->AnimEventHideSceneAnimStarted();
  curtain->ShowScene();
  gb::FindObjectOfType<WatchVideoPopUp>()->ButtonYesClicked();
  gb::FindObjectOfType<WatchVideoPopUp>()->FinishWatchingVideoError();
  gb::FindObjectOfType<SelectMiniGameScene>()->ButtonHomeClicked();
  gb::FindObjectOfType<HomeScene>()->btnSoundClicked();
  gb::FindObjectOfType<HomeScene>()->btnPlayClick();
  dish->ButtonNextClicked();
  // The extra second lets delayed work started by the calls above come due, so that late errors
  // are counted too.
  app.Run(1.0f);
  EXPECT_EQ(Errors(app), 0);
  // Play, Next and Home were all pressed, yet without the services no scene change may happen.
  EXPECT_EQ(app.ActiveScene(), "Bare");
  // Proves that the manager really was absent; with one present, the calls above would not have
  // tested the skipping.
  EXPECT_FALSE(MenuManager_wok::Instance.get());
}

}  // namespace

}  // namespace wok
