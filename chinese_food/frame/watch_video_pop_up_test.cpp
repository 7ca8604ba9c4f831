/*
 * Tests the rewarded-video path from the request, through the call recorded by the fake host, to
 * UnlockItem and the coin sound. The fixture runs the app for two seconds before each test and
 * then collects the names of played clips from the engine trace. Where a test answers
 * GetVideoCallback, it runs a frame before checking the result; others call the finish or error
 * method directly.
 */
#include "chinese_food/frame/watch_video_pop_up.h"

#include <gtest/gtest.h>

#include "chinese_food/testing/wok_test_app.h"
#include "engine/ui/text.h"
#include "launcher/chinese_food/service_wok.h"
#include "launcher/core/global_value.h"

namespace wok {

using namespace wok::testing;

namespace {

// Shared by all Unlockable components, so a reward that lands on the wrong object is counted too.
// SetUp puts it back to zero for each test.
int unlocks = 0;

// Something that unlocks when a video was watched for it.
class Unlockable : public gb::Component {
  GB_CLASS(Unlockable, gb::Component)
 public:
  void UnlockItem() { ++unlocks; }
};
GB_DEFINE_CLASS(Unlockable) {
  m.Method("UnlockItem", &Unlockable::UnlockItem);
}

struct VideoRoad : ::testing::Test {
  gb::testing::TestApp app{&testing::Scenes()};
  std::vector<std::string> audio;
  void SetUp() override {
    unlocks = 0;
    app.Start();
    app.Run(2.0f);
    // Subscribed only after the two seconds of start-up, so sounds played by the opening scene do
    // not enter the list.
    app.engine().trace().Subscribe([this](const gb::TraceEvent& e) {
      if (e.kind == gb::TraceKind::Audio && e.name == "play") audio.push_back(e.value);
    });
  }
  // Dereferences the current instance, so it needs an active scene whose pop-up has already woken.
  WatchVideoPopUp& PopUp() { return *WatchVideoPopUp::instance.get(); }
  bool Played(const char* clip) const {
    return std::find(audio.begin(), audio.end(), clip) != audio.end();
  }
};

TEST_F(VideoRoad, TheRewardGoesBackToTheObjectThatAsked) {
  gb::SceneObject* menus = gb::SceneObject::Find("Canvas/Menus");
  gb::SceneObject* picker = gb::SceneObject::Create("Picker", menus);
  picker->AddComponent<Unlockable>();
  PopUp().ShowPopUpWatchVideo(picker);
  EXPECT_EQ(PopUp().MenuItemName, "Canvas/Menus/Picker");
  ASSERT_EQ(app.host().CountCalls("show_Inter_Video_Ad"), 1);
  EXPECT_EQ(std::get<int>(app.host().calls().back().arg), 22);
  // A false answer pays nothing but keeps the request, so the true answer that follows can still
  // reach the picker.
  app.host().Answer("GetVideoCallback", "false");
  app.Frames(1);
  EXPECT_EQ(unlocks, 0);
  EXPECT_EQ(PopUp().MenuItemName, "Canvas/Menus/Picker");
  app.host().Answer("GetVideoCallback", "true");
  app.Frames(1);
  EXPECT_EQ(unlocks, 1);
  EXPECT_TRUE(Played("Coins"));
  EXPECT_EQ(PopUp().MenuItemName, "");
  EXPECT_EQ(launcher::Service_wok::order_num1.get(), 99);
}

TEST_F(VideoRoad, WithoutAnAskingObjectTheMainCameraIsRewarded) {
  // The reward is a message, so the camera needs a component with an UnlockItem method for the
  // counter to move.
  gb::SceneObject::Find("Main Camera")->AddComponent<Unlockable>();
  PopUp().ShowPopUpWatchVideo();
  app.host().Answer("GetVideoCallback", "true");
  app.Frames(1);
  EXPECT_EQ(unlocks, 1);
}

TEST_F(VideoRoad, AnAskingObjectThatIsGoneGetsNothingAndNoSuccessSound) {
  gb::SceneObject* picker = gb::SceneObject::Create("Picker");
  picker->AddComponent<Unlockable>();
  PopUp().ShowPopUpWatchVideo(picker);
  gb::Destroy(picker);
  // Runs a frame so that the destroyed picker is gone before another object takes the same name
  // and path.
  app.Frames(1);
  // Something else now stands where the asking object was: it must not get the reward.
  gb::SceneObject::Create("Picker")->AddComponent<Unlockable>();
  PopUp().FinishWatchingVideo();
  EXPECT_EQ(unlocks, 0);
  EXPECT_FALSE(Played("Coins"));
  EXPECT_TRUE(app.Logged("the object that asked for the video is gone; nothing is unlocked"));
  EXPECT_EQ(PopUp().MenuItemName, "");
}

TEST_F(VideoRoad, AVideoAskedForInAnEarlierSceneUnlocksNothingInTheNextOne) {
  PopUp().ShowPopUpWatchVideo();  // asked without a sender: the reward would go to the camera
  gb::SceneManager::LoadScene("SelectMiniGame");
  app.Run(1.0f);
  ASSERT_EQ(app.ActiveScene(), "SelectMiniGame");
  // The new camera is able to receive UnlockItem, so a count of zero shows that the absent request
  // stopped the reward, not an absent receiver.
  gb::SceneObject::Find("Main Camera")->AddComponent<Unlockable>();
  app.host().Answer("GetVideoCallback", "true");
  app.Frames(1);
  EXPECT_EQ(unlocks, 0);
  EXPECT_FALSE(Played("Coins"));
  EXPECT_TRUE(app.Logged("nobody in this scene asked for it; nothing is unlocked"));
  EXPECT_EQ(launcher::Service_wok::order_num1.get(), 99);
}

TEST_F(VideoRoad, TheErrorPathOpensTheMessagePopUp) {
  PopUp().ShowPopUpWatchVideo(gb::SceneObject::Find("Canvas/Menus"));
  PopUp().FinishWatchingVideoError();
  EXPECT_TRUE(gb::SceneObject::Find("PopUpMessage"));
  EXPECT_EQ(gb::SceneObject::Find("TextHeader")->GetComponent<gb::Text>()->text,
            "Video not available");
  EXPECT_EQ(gb::SceneObject::Find("TextMessage")->GetComponent<gb::Text>()->text,
            "Video is not available at this moment. Thank you for understanding.");
  EXPECT_EQ(PopUp().MenuItemName, "");
}

TEST_F(VideoRoad, YesAsksForAVideoForTheSceneUnlessTesting) {
  // A leftover path makes it visible that Yes goes through the request without a sender, which
  // empties it.
  PopUp().MenuItemName = "Canvas/Menus";
  PopUp().ButtonYesClicked();
  EXPECT_EQ(app.host().CountCalls("show_Inter_Video_Ad"), 1);
  EXPECT_EQ(PopUp().MenuItemName, "");
  EXPECT_TRUE(Played("ButtonClick"));
  EXPECT_TRUE(Played("Locked"));
  gb::SceneObject::Find("Main Camera")->AddComponent<Unlockable>();
  PopUp().bTestiranje = true;
  PopUp().ButtonYesClicked();
  EXPECT_EQ(unlocks, 1);
  // Still one: with bTestiranje set, the second Yes pays out directly and makes no host call.
  EXPECT_EQ(app.host().CountCalls("show_Inter_Video_Ad"), 1);
  PopUp().MenuItemName = "x";
  PopUp().ButtonNoClicked();
  EXPECT_EQ(PopUp().MenuItemName, "");
}

}  // namespace

}  // namespace wok
