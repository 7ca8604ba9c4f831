// The reward routers of the Chinese-food, kitchen and pizza games.
#include <gtest/gtest.h>

#include <memory>

#include "chinese_food/frame/watch_video_pop_up.h"
#include "engine/testing/test_app.h"
#include "launcher/chinese_food/ads_manager_wok.h"
#include "launcher/chinese_food/service_wok.h"
#include "launcher/kitchen/ads_manager_chef.h"
#include "launcher/kitchen/service_chef.h"
#include "launcher/pizza/ads_manager_crust.h"
#include "launcher/pizza/service_crust.h"
#include "pizza/frame/game_menager_crust.h"

namespace launcher {

using namespace gb;
namespace {

// Sits on the main camera and counts the SetWatchVideoButtons calls that a router sends there by
// name; the registration below makes the method reachable that way.
class ButtonsProbe : public Component {
  GB_CLASS(ButtonsProbe, Component)
 public:
  int count = 0;
  void SetWatchVideoButtons() { ++count; }
};
GB_DEFINE_CLASS(ButtonsProbe) {
  m.Method("SetWatchVideoButtons", &ButtonsProbe::SetWatchVideoButtons);
}

SceneObject* Camera() {
  SceneObject* camera = SceneObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  return camera;
}

// Tests register their scenes first and call Start() afterwards, since the app starts with what
// the registry holds. The registry is declared before the app, so it is destroyed after it and the
// pointer handed to the app stays valid.
struct RouterTest : ::testing::Test {
  SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;
  void Start() {
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    app->Start();
  }
  // Plays the host: delivers an answer to the named bridge method, then runs one frame so that it
  // has been handled before the test checks.
  void Answer(const char* method, const char* value) {
    app->host().Answer(method, value);
    app->Frames(1);
  }
  SceneObject* camera() { return app->engine().mainCameraObject(); }
};

TEST_F(RouterTest, RoutersRenameTheirObjectAndSurviveLoads) {
  scenes.Register("First", 0, [] {
    SceneObject::Create("router a")->AddComponent<AdsManager_wok>();
    SceneObject::Create("router b")->AddComponent<AdsManager_chef>();
    SceneObject::Create("router c")->AddComponent<AdsManager_crust>();
  });
  // Holds no router, so whatever the test finds after the load was carried over from the first
  // scene.
  scenes.Register("Second", 1, [] { Camera(); });
  Start();
  SceneManager::LoadScene("Second");
  app->Frames(1);
  // The objects were created as "router a" to "router c", so finding them under the class names
  // shows the renaming as well as the survival.
  for (const char* name : {"AdsManager_wok", "AdsManager_chef", "AdsManager_crust"})
    EXPECT_NE(SceneObject::Find(name), nullptr) << name;
  EXPECT_EQ(AdsManager_wok::Instance()->gameObject()->name(), "AdsManager_wok");
  EXPECT_NE(AdsManager_chef::Instance(), nullptr);
  EXPECT_NE(AdsManager_crust::Instance(), nullptr);
}

TEST_F(RouterTest, InstanceKeepsTheFirstRouterAndFindsAnotherOnceItIsGone) {
  scenes.Register("First", 0, [] {
    SceneObject::Create("one")->AddComponent<AdsManager_chef>();
    SceneObject::Create("two")->AddComponent<AdsManager_chef>();
  });
  Start();
  // No duplicate check: both stay.
  EXPECT_EQ(FindObjectsOfType<AdsManager_chef>().size(), 2u);
  // Which of the two comes back is left open; the test asks only that repeated calls give the same
  // one.
  AdsManager_chef* first = AdsManager_chef::Instance();
  EXPECT_EQ(AdsManager_chef::Instance(), first);
  // Destroyed at once rather than at the end of the frame, so the next Instance() call must
  // already search again: two routers, then one, then null.
  DestroyImmediate(first->gameObject());
  AdsManager_chef* second = AdsManager_chef::Instance();
  ASSERT_NE(second, nullptr);
  DestroyImmediate(second->gameObject());
  EXPECT_EQ(AdsManager_chef::Instance(), nullptr);
}

TEST_F(RouterTest, TheChineseFoodRouterGivesTheMainCameraABridge) {
  // The camera starts bare, so the one bridge counted below can only have come from the router.
  scenes.Register("First", 0, [] {
    Camera();
    SceneObject::Create("r")->AddComponent<AdsManager_wok>();
  });
  Start();
  EXPECT_EQ(camera()->GetComponents<Service_wok>().size(), 1u);
  EXPECT_EQ(app->host().CountCalls("get_Show_Video_Button"), 1);
}

TEST_F(RouterTest, ARouterWithABridgeAlreadyThereAddsNone) {
  scenes.Register("First", 0, [] {
    // The bridge is in place before the router is created; a router adding one blindly would bring
    // the count to 2.
    Camera()->AddComponent<Service_wok>();
    SceneObject::Create("r")->AddComponent<AdsManager_wok>();
  });
  Start();
  EXPECT_EQ(camera()->GetComponents<Service_wok>().size(), 1u);
}

TEST_F(RouterTest, AvailabilityWithoutAPendingRewardOnlyMarksReady) {
  scenes.Register("First", 0, [] {
    Camera()->AddComponent<ButtonsProbe>();
    SceneObject::Create("r")->AddComponent<AdsManager_wok>();
  });
  Start();
  AdsManager_wok::Instance()->IsVideoRewardAvailable();
  EXPECT_TRUE(AdsManager_wok::bVideoRewardReady.get());
  EXPECT_TRUE(app->Logged("VIDEO IS OK"));
  // No video was requested, so the news that one is available must not pay anything out.
  EXPECT_FALSE(app->Logged("REWARDED "));
  EXPECT_EQ(camera()->GetComponent<ButtonsProbe>()->count, 1);
}

// The home scene clears the flag when it wakes; the bridge sets it again before delivering.
TEST_F(RouterTest, AVideoIsDeliveredEvenWhenItsFlagWasClearedMeanwhile) {
  scenes.Register("First", 0, [] {
    Camera()->AddComponent<Service_wok>();
    SceneObject::Create("r")->AddComponent<AdsManager_wok>();
  });
  Start();
  // Order 22 is the one that the Chinese-food bridge passes to its router, as 12 is for the
  // kitchen and 32 for the pizza game.
  camera()->GetComponent<Service_wok>()->CallVideo(22);
  AdsManager_wok::bPlayVideoReward = false;
  Answer("GetVideoCallback", "true");
  EXPECT_TRUE(app->Logged("REWARDED "));
  // Both flags must be down again once the reward is out, although the bridge raised the first one
  // for the delivery.
  EXPECT_FALSE(AdsManager_wok::bPlayVideoReward.get());
  EXPECT_FALSE(AdsManager_wok::rewardPlayer.get());
}

TEST_F(RouterTest, AnUnavailableVideoClearsTheFlagsAndTellsTheScene) {
  scenes.Register("First", 0, [] {
    Camera()->AddComponent<ButtonsProbe>();
    SceneObject::Create("r")->AddComponent<AdsManager_wok>();
    auto* popUp = SceneObject::Create("WatchVideo")->AddComponent<wok::WatchVideoPopUp>();
    popUp->MenuItemName = "Picker/Item3";
    SceneObject::Create("Canvas");  // no pop-up manager on it: the message is skipped
  });
  Start();
  // Both start raised, since checking a flag that was false all along would prove nothing.
  AdsManager_wok::bPlayVideoReward = true;
  AdsManager_wok::bVideoRewardReady = true;
  AdsManager_wok::Instance()->VideoRewardNotReady();
  EXPECT_FALSE(AdsManager_wok::bVideoRewardReady.get());
  EXPECT_FALSE(AdsManager_wok::bPlayVideoReward.get());
  EXPECT_TRUE(app->Logged("VIDEO IS NOT READY"));
  EXPECT_EQ(camera()->GetComponent<ButtonsProbe>()->count, 1);
  // The watch-video component forgot who asked.
  EXPECT_EQ(wok::WatchVideoPopUp::instance.get()->MenuItemName, "");
  EXPECT_FALSE(app->Logged("Exception"));
}

TEST_F(RouterTest, EachKitchenRewardRunsTheListenerAndIsReadyASecondLater) {
  scenes.Register("First", 0, [] {
    Camera()->AddComponent<Service_chef>();
    SceneObject::Create("r")->AddComponent<AdsManager_chef>();
  });
  scenes.Register("Restaurant", 1, [] { Camera()->AddComponent<Service_chef>(); });
  Start();
  int paid = 0;
  // A kitchen offer replaces the listeners right before each request.
  AdsManager_chef::videoRewarded->RemoveAll();
  AdsManager_chef::videoRewarded->Add([&paid] { ++paid; });
  // Round 1 leaves for "Restaurant", round 2 for "First". That last load builds a second router,
  // whose start empties the event, but no reward follows it and the first router still runs the
  // wait.
  for (int round = 1; round <= 2; ++round) {
    AdsManager_chef::videoReady = false;
    camera()->GetComponent<Service_chef>()->CallVideo(12);
    Answer("GetVideoCallback", "true");
    EXPECT_EQ(paid, round);
    EXPECT_FALSE(AdsManager_chef::videoReady.get());
    // The wait runs on the kept router, across a scene load.
    SceneManager::LoadScene(round == 1 ? "Restaurant" : "First");
    // The two runs bracket the one-second wait: still false after 0.9 s, true after 0.9 + 0.15 =
    // 1.05 s.
    app->Run(0.9f);
    EXPECT_FALSE(AdsManager_chef::videoReady.get());
    app->Run(0.15f);
    EXPECT_TRUE(AdsManager_chef::videoReady.get());
  }
  EXPECT_EQ(app->LogCount("REWARDED "), 2);
}

TEST_F(RouterTest, AStartingRouterEmptiesItsEvent) {
  scenes.Register("First", 0, [] {});
  scenes.Register("Game", 1, [] {
    SceneObject::Create("a")->AddComponent<AdsManager_chef>();
    SceneObject::Create("b")->AddComponent<AdsManager_crust>();
  });
  Start();
  // The events are static, so listeners can be added while no router exists. These two stand for
  // leftovers that the routers of "Game" must drop when they start.
  AdsManager_chef::videoRewarded->Add([] {});
  AdsManager_crust::videoRewarded->Add([] {});
  SceneManager::LoadScene("Game");
  app->Frames(1);
  EXPECT_TRUE(AdsManager_chef::videoRewarded->empty());
  EXPECT_TRUE(AdsManager_crust::videoRewarded->empty());
}

TEST_F(RouterTest, APizzaRewardOutsideTheItemScenesUnlocksNothingButStillRaisesTheEvent) {
  scenes.Register("MakeDough", 0, [] {
    Camera()->AddComponent<Service_crust>();
    SceneObject::Create("r")->AddComponent<AdsManager_crust>();
    auto* manager = SceneObject::Create("m")->AddComponent<pizza::GameMenager_crust>();
    // A pending cheese is set up so that an unlock would have something to act on; its flag and
    // the stored key are checked at the end.
    manager->currentCheeseToUnlock = std::make_shared<pizza::Cheese>();
    manager->currentCheeseToUnlock->name = "Cheddar";
    manager->currentCheeseToUnlock->video_unlocked = true;
  });
  Start();
  int raised = 0;
  // Added after Start(), because a starting router empties the event.
  AdsManager_crust::videoRewarded->Add([&raised] { ++raised; });
  AdsManager_crust::Instance()->IsVideoRewardAvailable();
  EXPECT_TRUE(app->Logged("Is video reward available?"));
  EXPECT_TRUE(app->Logged("Video reward is available!"));
  EXPECT_TRUE(AdsManager_crust::videoReady.get());
  camera()->GetComponent<Service_crust>()->CallVideo(32);
  Answer("GetVideoCallback", "true");
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(pizza::GameMenager_crust::instance.get()->currentCheeseToUnlock->video_unlocked);
  EXPECT_FALSE(PlayerPrefs::HasKey("cheesesUnlocked"));
}

TEST_F(RouterTest, AdvertHandlersWriteTheirLines) {
  scenes.Register("First", 0, [] {
    SceneObject::Create("a")->AddComponent<AdsManager_wok>();
    SceneObject::Create("b")->AddComponent<AdsManager_chef>();
  });
  Start();
  AdEventArgs args;
  auto* wok = AdsManager_wok::Instance();
  // The handlers are called directly with no sender, so no advert library takes part.
  wok->HandleOnAdLoaded(nullptr, args);
  wok->HandleRewardBasedVideoStartedAdMob(nullptr, args);
  EXPECT_TRUE(app->Logged("HandleAdLoaded event received"));
  EXPECT_TRUE(app->Logged("HandleRewardBasedVideoStarted event received"));
  EXPECT_TRUE(wok->isVideoAvaiable());
  EXPECT_TRUE(app->Logged("isVideoAvailable"));

  auto* chef = AdsManager_chef::Instance();
  // Raised first, so that the closed handler is seen to clear it.
  AdsManager_chef::unlockingInProgress = true;
  chef->HandleRewardBasedVideoClosedAdMob(nullptr, args);
  EXPECT_TRUE(app->Logged("HandleRewardBasedVideoClosed event received"));
  EXPECT_FALSE(AdsManager_chef::unlockingInProgress.get());
  chef->HandleOnAdClosed(nullptr, args);
  EXPECT_TRUE(app->Logged("HandleAdClosed event received"));
  chef->HandleRewardBasedVideoLeftApplicationAdMob(nullptr, args);
  EXPECT_TRUE(app->Logged("HandleRewardBasedVideoLeftApplication event received"));
}

}  // namespace
}  // namespace launcher
