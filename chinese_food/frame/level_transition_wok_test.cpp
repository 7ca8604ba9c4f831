/*
 * Walks the game's real scene list and checks the order and timing of scene changes. The first two
 * tests start the app themselves and go through its buttons; the Walk tests begin on the home
 * scene once the first-visit hold is over and call the transition component directly. The steps of
 * simulated time are chosen to fall just before or after the 1.2 s load wait, the 2 s reopening or
 * the curtain's animations, so changing one of those durations shifts the expected results.
 */
#include "chinese_food/frame/level_transition_wok.h"

#include <gtest/gtest.h>

#include "chinese_food/frame/escape_button_manager.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/frame/menu_manager_wok.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/testing/wok_test_app.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"

namespace wok {

using namespace wok::testing;

namespace {

using V = std::vector<std::string>;

// A missing "BlockAll" object counts as not blocked.
bool Blocked() {
  auto* o = gb::SceneObject::Find("BlockAll");
  return o && o->GetComponent<gb::CanvasGroup>()->blocksRaycasts;
}

TEST(SceneFlow, FirstHomeVisitHasNoCurtainAndHoldsInput) {
  gb::testing::TestApp app(&testing::Scenes());
  testing::SceneLog scenes(app);
  app.Start();
  app.Frames(1);
  EXPECT_EQ(app.ActiveScene(), "HomeScene_wok");
  EXPECT_FALSE(gb::SceneObject::Find("TransitionImageC"));
  EXPECT_TRUE(Blocked());
  // The first-visit flag falls between about 0.45 and 0.55 s, yet input stays held after it. The
  // block must be gone by roughly 1.65 s.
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

// Follows a player from the home scene to the dish selection, into a dish and back home, using
// only taps and a held arrow.
TEST(SceneFlow, PlayThenADishThenHomeGoThroughTheCurtain) {
  gb::testing::TestApp app(&testing::Scenes());
  testing::SceneLog scenes(app);
  app.Start();
  app.Run(2.0f);
  ASSERT_TRUE(testing::Tap(app, "ButtonPlay"));
  app.Run(0.2f);
  gb::SceneObject* curtain = gb::SceneObject::Find("TransitionImageC");
  ASSERT_TRUE(curtain);
  EXPECT_TRUE(Blocked());
  // Together with the 0.2 s above this passes the 1.2 s wait, so both the in-between scene and the
  // target have been loaded.
  app.Run(1.2f);
  EXPECT_EQ(app.ActiveScene(), "SelectMiniGame");
  EXPECT_EQ(scenes.names, (V{"Start", "HomeScene_wok", "TransitionScene_wok", "SelectMiniGame"}));
  app.Run(2.5f);
  EXPECT_FALSE(gb::SceneObject::Find("TransitionImageC"));  // opened and hidden again
  // Hold the strip's right arrow until the fourth dish is in view.
  gb::Vector2 arrow;
  ASSERT_TRUE(app.engine().ScreenPointOf(*gb::SceneObject::Find("ButtonNext"), arrow));
  // The press is held for 2.5 s and released at the same point, and a further second passes before
  // the dish is tapped.
  app.engine().input().PointerDown(arrow);
  app.Run(2.5f);
  app.engine().input().PointerUp(arrow);
  app.Run(1.0f);
  ASSERT_TRUE(testing::Tap(app, "Dish4/Image"));
  app.Run(1.5f);
  EXPECT_EQ(app.ActiveScene(), "DimSumMakingMachine");
  app.Run(2.0f);
  // In the dish scene the back stack holds just that scene's own entry.
  EXPECT_EQ(EscapeButtonManager::EscapeButonFunctionStack.get(), V{"ButtonHomeClicked"});
  ASSERT_TRUE(testing::Tap(app, "Menus/ButtonHome"));
  EXPECT_TRUE(gb::SceneObject::Find("PopUpAreYouSure"));
  app.Run(0.6f);
  ASSERT_TRUE(testing::Tap(app, "ButtonYes"));
  app.Run(1.5f);
  EXPECT_EQ(app.ActiveScene(), "HomeScene_wok");
  app.Run(2.0f);
  EXPECT_EQ(EscapeButtonManager::EscapeButonFunctionStack.get(),
            (V{"ExitGame", "CrosspromotionBackPressed"}));
  EXPECT_EQ(GlobalVariables_wok::homeFireCounter.get(), 1);
}

}  // namespace

namespace {

// Starts the app and lets two seconds pass, so that input is free and the home scene has settled
// before each test acts.
struct Walk : ::testing::Test {
  gb::testing::TestApp app{&testing::Scenes()};
  std::unique_ptr<testing::SceneLog> scenes;
  void SetUp() override {
    scenes = std::make_unique<testing::SceneLog>(app);
    app.Start();
    app.Run(2.0f);  // the first-visit hold is over
  }
  // Returns the kept transition component, not the curtain picture. It goes through Instance on
  // each call, so it stays right across scene loads.
  static LevelTransition_wok& Curtain() { return *LevelTransition_wok::Instance.get(); }
  // Reads the animator's current state by name. A curtain that Find cannot see, because it is
  // inactive or absent, is reported as "hidden".
  static std::string CurtainState() {
    gb::SceneObject* c = gb::SceneObject::Find("TransitionImageC");
    if (!c) return "hidden";
    auto* a = c->GetComponent<gb::Animator>();
    for (const char* s : {"Open", "Closing", "DefaultClosed", "Opening"})
      if (a->GetCurrentAnimatorStateInfo(0).IsName(s)) return s;
    return "?";
  }
};

TEST_F(Walk, ASecondRequestDuringAChangeIsDroppedNotQueued) {
  Curtain().HideSceneAndLoadNext("SelectMiniGame");
  // bLoadScene is already set, so this call returns before it can overwrite the target's name. The
  // check on nextLevelName further down relies on that.
  Curtain().HideSceneAndLoadNext("NoodlesMakingMachine");
  app.Run(1.3f);
  EXPECT_EQ(app.ActiveScene(), "SelectMiniGame");
  app.Run(3.0f);
  EXPECT_EQ(scenes->names.back(), "SelectMiniGame");
  EXPECT_EQ(LevelTransition_wok::nextLevelName.get(), "SelectMiniGame");
  // Accepted again once the change is through.
  Curtain().HideSceneAndLoadNext("NoodlesMakingMachine");
  app.Run(1.3f);
  EXPECT_EQ(app.ActiveScene(), "NoodlesMakingMachine");
}

TEST_F(Walk, TheCurtainCoversTheScreenBeforeTheLoadAndTargetsStartClosed) {
  Curtain().HideSceneAndLoadNext("SelectMiniGame");
  app.Frames(2);
  EXPECT_EQ(CurtainState(), "Closing");
  // The curtain is fully closed after about 0.9 s while the home scene is still the active one, so
  // the player never sees the swap at 1.2 s.
  app.Run(0.9f);
  EXPECT_EQ(CurtainState(), "DefaultClosed");
  EXPECT_EQ(app.ActiveScene(), "HomeScene_wok");
  app.Run(0.35f);
  EXPECT_EQ(app.ActiveScene(), "SelectMiniGame");
  // The dish selection opened the curtain at its start.
  EXPECT_EQ(CurtainState(), "Opening");
  app.Run(1.0f);
  EXPECT_EQ(CurtainState(), "hidden");
}

TEST_F(Walk, AChangeRequestedWhilePausedWaitsWithTheCurtainClosed) {
  // The pause is in place before the request, so the coroutine stays in its first pause loop. The
  // curtain closes all the same, because only the load waits for the pause.
  GlobalVariables_wok::PauseGame(GlobalVariables_wok::PauseSource::UI);
  Curtain().HideSceneAndLoadNext("SelectMiniGame");
  app.Run(5.0f);
  EXPECT_EQ(app.ActiveScene(), "HomeScene_wok");
  EXPECT_EQ(CurtainState(), "DefaultClosed");
  GlobalVariables_wok::UnpauseGame(GlobalVariables_wok::PauseSource::UI);
  app.Run(1.1f);
  EXPECT_EQ(app.ActiveScene(), "HomeScene_wok");  // the 1.2 s wait starts after the pause
  app.Run(0.2f);
  EXPECT_EQ(app.ActiveScene(), "SelectMiniGame");
}

TEST_F(Walk, PausingDuringTheWaitHoldsTheLoadUntilUnpaused) {
  Curtain().HideSceneAndLoadNext("SelectMiniGame");
  app.Run(0.5f);
  GlobalVariables_wok::PauseGame(GlobalVariables_wok::PauseSource::FakeLoading);
  // The 1.2 s run out during these three seconds, and the second pause loop then holds the load.
  // That is why 0.1 s is enough after the pause ends.
  app.Run(3.0f);
  EXPECT_EQ(app.ActiveScene(), "HomeScene_wok");
  GlobalVariables_wok::UnpauseGame(GlobalVariables_wok::PauseSource::FakeLoading);
  app.Run(0.1f);
  EXPECT_EQ(app.ActiveScene(), "SelectMiniGame");
}

TEST_F(Walk, TheChangeDropsPauseSubscribersAndStopsTheSceneLoops) {
  int calls = 0;
  // The request clears the pause subscribers, so this counter must still be zero after the pause
  // below.
  GlobalVariables_wok::OnPauseGame->Add([&] { ++calls; });
  SoundManager_wok* s = SoundManager_wok::Instance();
  ASSERT_TRUE(s);
  s->Play_Sound(s->FryingSound);
  // Only sounds on this list are stopped on leaving. The mixer is played but not listed, so it
  // must go on.
  s->listStopSoundOnExit.push_back(s->FryingSound);
  s->Play_Sound(s->MixerSound);
  Curtain().HideSceneAndLoadNext("SelectMiniGame");
  // No frame has run since the request, so the coroutine must have reached its sound stop inside
  // the StartCoroutine call itself.
  EXPECT_FALSE(s->FryingSound->isPlaying());  // at once, while the curtain starts closing
  EXPECT_TRUE(s->MixerSound->isPlaying());
  GlobalVariables_wok::PauseGame(GlobalVariables_wok::PauseSource::UI);
  EXPECT_EQ(calls, 0);
  GlobalVariables_wok::UnpauseGame(GlobalVariables_wok::PauseSource::UI);
}

// A failed load leaves the game in the in-between scene, and with no target to call ShowScene the
// curtain stays closed. Two components exist then: the kept one, and the scene's own copy, which
// returned from Awake before the duplicate check.
TEST_F(Walk, AnUnknownTargetLeavesTheInBetweenSceneUnderTheClosedCurtain) {
  Curtain().HideSceneAndLoadNext("NoSuchScene");
  app.Run(2.0f);
  EXPECT_EQ(app.ActiveScene(), "TransitionScene_wok");
  EXPECT_EQ(CurtainState(), "DefaultClosed");
  EXPECT_TRUE(app.Logged("NoSuchScene"));
  EXPECT_EQ(gb::FindObjectsOfType<LevelTransition_wok>().size(), 2u);
}

TEST_F(Walk, ClosingAndOpeningWithoutALoad) {
  Curtain().HideAndShowSceneWithoutLoading();
  EXPECT_TRUE(Blocked());
  app.Run(1.0f);
  EXPECT_EQ(CurtainState(), "DefaultClosed");
  // At about 2.1 s the curtain has begun to open but input is still blocked. The block ends one
  // second after the opening starts, so it is gone by the check at 3.1 s.
  app.Run(1.1f);
  EXPECT_EQ(CurtainState(), "Opening");
  EXPECT_TRUE(Blocked());
  app.Run(1.0f);
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(CurtainState(), "hidden");
  EXPECT_EQ(app.ActiveScene(), "HomeScene_wok");
}

// Leaves home and returns, which covers the branches that depend on the first-visit flag being
// false.
TEST_F(Walk, EveryLaterHomeVisitComesThroughTheCurtain) {
  Curtain().HideSceneAndLoadNext("SelectMiniGame");
  app.Run(4.0f);
  Curtain().HideSceneAndLoadNext("HomeScene_wok");
  app.Run(1.3f);
  EXPECT_EQ(app.ActiveScene(), "HomeScene_wok");
  EXPECT_FALSE(Blocked());  // no second first-visit hold
  EXPECT_EQ(CurtainState(), "Opening");
  // The second stack entry is added when the opening animation finishes, so the curtain needs this
  // time before the stack is read.
  app.Run(1.0f);
  EXPECT_EQ(EscapeButtonManager::EscapeButonFunctionStack.get(),
            (V{"ExitGame", "CrosspromotionBackPressed"}));
  // One of each kept object.
  EXPECT_EQ(gb::FindObjectsOfType<LevelTransition_wok>().size(), 1u);
  EXPECT_EQ(gb::FindObjectsOfType<SoundManager_wok>().size(), 1u);
  EXPECT_EQ(gb::FindObjectsOfType<EscapeButtonManager>().size(), 1u);
}

}  // namespace

}  // namespace wok
