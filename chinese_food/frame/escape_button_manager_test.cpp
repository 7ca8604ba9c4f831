/*
 * Drives the back key through a test app and checks which object receives which message, what
 * stays on the stack and when the key is locked. The fixture registers two scenes whose camera and
 * canvas both carry a recording component, so the object name in each record tells where a message
 * went. Tests push entries after the app starts, because the scene load empties the stack.
 */
#include "chinese_food/frame/escape_button_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/test_app.h"

namespace wok {

namespace {

// Kept outside the components so that records made in one scene are still there after the next
// scene has loaded.
std::vector<std::string> received;

// Stands in for a scene controller and for the pop-up manager: writes down what reaches it.
class BackKeyReceiver : public gb::Component {
  GB_CLASS(BackKeyReceiver, gb::Component)
 public:
  void ButtonHomeClicked() { received.push_back(name() + ": ButtonHomeClicked"); }
  void ExitGame() { received.push_back(name() + ": ExitGame"); }
  void ClosePopUpMenuEsc(std::string menu) {
    received.push_back(name() + ": ClosePopUpMenuEsc " + menu);
  }
  // Takes an argument, which lets a test follow the text after the star all the way to the
  // receiver.
  void Say(std::string what) { received.push_back(name() + ": Say " + what); }
};
GB_DEFINE_CLASS(BackKeyReceiver) {
  m.Method("ButtonHomeClicked", &BackKeyReceiver::ButtonHomeClicked);
  m.Method("ExitGame", &BackKeyReceiver::ExitGame);
  m.Method("ClosePopUpMenuEsc", &BackKeyReceiver::ClosePopUpMenuEsc);
  m.Method("Say", &BackKeyReceiver::Say);
}

// Only the first scene brings a manager, so an ExitGame entry in the home scene shows that the
// manager lived through the load.
void BuildCommon(bool withManager) {
  auto* cam = gb::SceneObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<BackKeyReceiver>();
  auto* canvas = gb::SceneObject::Create("Canvas");
  canvas->AddComponent<BackKeyReceiver>();
  // Must sit directly under Canvas: the manager looks up Canvas/Menus and sends close messages to
  // its parent, where a receiver waits.
  gb::SceneObject::Create("Menus", canvas);
  gb::SceneObject::Create("PopUpShop", canvas);
  if (withManager) gb::SceneObject::Create("Keeper")->AddComponent<EscapeButtonManager>();
}

struct BackKey : ::testing::Test {
  gb::SceneRegistry scenes;
  void SetUp() override {
    received.clear();
    scenes.Register("Dish", 0, [] { BuildCommon(true); });
    scenes.Register("HomeScene_wok", 1, [] { BuildCommon(false); });
  }
  static void Press(gb::testing::TestApp& app) { app.Back(); }
  static std::vector<std::string>& Stack() {
    return EscapeButtonManager::EscapeButonFunctionStack.get();
  }
  // Hands over the records and empties the list, so each check sees only what arrived since the
  // one before.
  std::vector<std::string> Take() { return std::exchange(received, {}); }
};

using V = std::vector<std::string>;

TEST_F(BackKey, TopEntryRunsOnceThenTheKeyIsLockedForTwoSeconds) {
  gb::testing::TestApp app(&scenes);
  app.Start();
  EscapeButtonManager::AddEscapeButonFunction("ButtonHomeClicked", "");
  EscapeButtonManager::AddEscapeButonFunction("Say", "hello");
  EXPECT_EQ(Stack(), (V{"ButtonHomeClicked", "Say*hello"}));

  Press(app);
  EXPECT_EQ(Take(), V{"Main Camera: Say hello"});
  EXPECT_EQ(Stack(), V{"ButtonHomeClicked"});
  app.Run(1.0f);
  Press(app);  // 1 s later: locked
  EXPECT_TRUE(Take().empty());
  // The lock is tested before the log call, so the ignored press leaves the count at 1.
  EXPECT_EQ(app.LogCount("Back pressed!"), 1);
  // 1.0 s and 1.1 s make 2.1 s since the first press, just past the 2 s lock.
  app.Run(1.1f);
  Press(app);
  EXPECT_EQ(Take(), V{"Main Camera: ButtonHomeClicked"});
  EXPECT_TRUE(Stack().empty());
}

TEST_F(BackKey, TheLockIsGameTimeAndHoldsWhileTimeStands) {
  gb::testing::TestApp app(&scenes);
  app.Start();
  EscapeButtonManager::AddEscapeButonFunction("ButtonHomeClicked", "");
  EscapeButtonManager::AddEscapeButonFunction("ButtonHomeClicked", "");
  Press(app);
  gb::Time::SetTimeScale(0);
  // Three seconds would outlast the lock, but at time scale 0 no game time passes, so the press
  // that follows is ignored and just one message is recorded.
  app.Run(3.0f);
  Press(app);
  EXPECT_EQ(Take(), V{"Main Camera: ButtonHomeClicked"});
  gb::Time::SetTimeScale(1);
  app.Run(2.1f);
  Press(app);
  EXPECT_EQ(Take(), V{"Main Camera: ButtonHomeClicked"});
}

TEST_F(BackKey, EmptyStackLogsButDoesNotLock) {
  gb::testing::TestApp app(&scenes);
  app.Start();
  Press(app);
  EXPECT_TRUE(app.Logged("Back pressed!"));
  EscapeButtonManager::AddEscapeButonFunction("ButtonHomeClicked", "");
  // Works with no wait in between, which proves that the press on the empty stack set no lock.
  Press(app);
  EXPECT_EQ(Take(), V{"Main Camera: ButtonHomeClicked"});
}

TEST_F(BackKey, CloseEntryGoesToTheCanvasRootAndStays) {
  gb::testing::TestApp app(&scenes);
  app.Start();
  EscapeButtonManager::AddEscapeButonFunction("ButtonHomeClicked", "");
  EscapeButtonManager::AddEscapeButonFunction("ClosePopUpMenuEsc", "PopUpShop");
  Press(app);
  EXPECT_EQ(Take(), V{"Canvas: ClosePopUpMenuEsc PopUpShop"});
  // The receiver only records the call and pops nothing, so the entry is still on the stack.
  EXPECT_EQ(Stack(), (V{"ButtonHomeClicked", "ClosePopUpMenuEsc*PopUpShop"}));
}

TEST_F(BackKey, CloseEntryOfAPopUpThatIsGoneIsDroppedAndTheNextEntryRuns) {
  gb::testing::TestApp app(&scenes);
  app.Start();
  EscapeButtonManager::AddEscapeButonFunction("ButtonHomeClicked", "");
  EscapeButtonManager::AddEscapeButonFunction("ClosePopUpMenuEsc", "PopUpShop");
  // Deactivating is enough to make the pop-up count as gone, since the manager's lookup no longer
  // finds it.
  app.engine().Find("PopUpShop")->SetActive(false);
  Press(app);
  EXPECT_EQ(Take(), V{"Main Camera: ButtonHomeClicked"});
  EXPECT_TRUE(Stack().empty());
  // Lets the lock from the press above run out, so that the next press reaches the stale entry.
  app.Run(2.1f);
  // Only stale entries: nothing runs and the key stays free.
  EscapeButtonManager::AddEscapeButonFunction("ClosePopUpMenuEsc", "PopUpShop");
  Press(app);
  EXPECT_TRUE(Stack().empty());
  EscapeButtonManager::AddEscapeButonFunction("ExitGame", "");
  Press(app);
  EXPECT_EQ(Take(), V{"Main Camera: ExitGame"});
}

TEST_F(BackKey, EverySceneLoadEmptiesTheStackAndHomePushesExitGame) {
  gb::testing::TestApp app(&scenes);
  app.Start();
  EscapeButtonManager::AddEscapeButonFunction("ButtonHomeClicked", "");
  Press(app);
  gb::SceneManager::LoadScene("HomeScene_wok");
  // The load is carried out during this frame; the stack is checked only after it.
  app.Frames(1);
  EXPECT_EQ(Stack(), V{"ExitGame"});
  Press(app);  // the lock was cleared by the load
  EXPECT_EQ(Take(), (V{"Main Camera: ButtonHomeClicked", "Main Camera: ExitGame"}));
  gb::SceneManager::LoadScene("Dish");
  app.Frames(1);
  EXPECT_TRUE(Stack().empty());
}

}  // namespace

}  // namespace wok
