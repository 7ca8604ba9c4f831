/*
 * Tests the click blocker in the real scenes: how delayed and direct changes combine, that delays
 * ignore the time scale, and that a blocked tap has no effect. A last test uses a bare scene to
 * show that the blocker also brings up the host bridge.
 */
#include "chinese_food/frame/block_clicks_wok.h"

#include <gtest/gtest.h>

#include "chinese_food/testing/wok_test_app.h"
#include "engine/ui/canvas_group.h"
#include "launcher/chinese_food/service_wok.h"
#include "launcher/chinese_food/wok_bridge_services.h"

namespace wok {

using namespace wok::testing;

namespace {

bool Blocked() {
  auto* o = gb::SceneObject::Find("BlockAll");
  return o && o->GetComponent<gb::CanvasGroup>()->blocksRaycasts;
}

struct Blocker : ::testing::Test {
  gb::testing::TestApp app{&testing::Scenes()};
  void SetUp() override {
    app.Start();
    // The tests need a home scene that has settled and no longer blocks; the assertion below
    // confirms it.
    app.Run(2.0f);
    ASSERT_FALSE(Blocked());
  }
  BlockClicks_wok& B() { return *BlockClicks_wok::Instance.get(); }
};

TEST_F(Blocker, ALaterDelayedSetReplacesTheEarlierOne) {
  B().SetBlockAll(true);
  B().SetBlockAllDelay(0.5f, false);
  app.Run(0.1f);
  B().SetBlockAllDelay(2, false);
  // The clock is now at 1.1 s, past the first change's due time of 0.5 s, so still being blocked
  // shows that it was dropped.
  app.Run(1.0f);
  EXPECT_TRUE(Blocked());
  // The second change was set at 0.1 s and is due at 2.1 s; this run ends at 2.15 s.
  app.Run(1.05f);
  EXPECT_FALSE(Blocked());
}

TEST_F(Blocker, ADirectSetLeavesAPendingDelayedSet) {
  B().SetBlockAllDelay(0.5f, false);
  B().SetBlockAll(true);
  EXPECT_TRUE(Blocked());
  app.Run(0.55f);
  EXPECT_FALSE(Blocked());
}

TEST_F(Blocker, DelaysRunInRealTime) {
  // At scale 0 a delay in game time would never end. The scale is global, so it is set back to 1
  // at the end.
  gb::Time::SetTimeScale(0);
  B().SetBlockAll(true);
  B().SetBlockAllDelay(0.3f, false);
  app.Run(0.35f);
  EXPECT_FALSE(Blocked());
  gb::Time::SetTimeScale(1);
}

TEST_F(Blocker, ABlockedTapDoesNothing) {
  B().SetBlockAll(true);
  // Tap succeeds even under the blocker, so only the active scene tells whether the button
  // reacted.
  ASSERT_TRUE(testing::Tap(app, "ButtonPlay"));
  app.Run(1.5f);
  EXPECT_EQ(app.ActiveScene(), "HomeScene_wok");
  B().SetBlockAll(false);
  ASSERT_TRUE(testing::Tap(app, "ButtonPlay"));
  app.Run(1.5f);
  EXPECT_EQ(app.ActiveScene(), "SelectMiniGame");
}

TEST(BlockerBridge, TheBlockerGivesTheMainCameraAHostBridge) {
  gb::SceneRegistry scenes;
  scenes.Register("Bare", 0, [] {
    gb::SceneObject::Create("Main Camera")->SetTag("MainCamera");
    auto* block = gb::SceneObject::Create("BlockAll");
    block->AddComponent<gb::CanvasGroup>();
    block->AddComponent<BlockClicks_wok>();
  });
  // Must come before the app starts, because the blocker's Start asks for the bridge.
  launcher::InstallWokServices();
  gb::testing::TestApp app(&scenes);
  app.Start();
  app.Frames(1);
  EXPECT_TRUE(gb::SceneObject::Find("Main Camera")->GetComponent<launcher::Service_wok>());
  EXPECT_EQ(app.host().CountCalls("get_Show_Video_Button"), 1);
}

}  // namespace

}  // namespace wok
