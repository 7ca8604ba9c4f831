/*
 * Taps a button in a small scene and checks which click listeners run, and in which order. The
 * fixture binds a controller's methods to the button by name while the scene is built, and the
 * tests add run-time listeners once the app has started. The handlers append to one shared list,
 * so a single comparison covers both content and order. A test starts the app before it looks
 * objects up, because they are found by path in the running scene.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/objects.h"
#include "engine/testing/ui_test_scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event_button.h"

namespace gb {
namespace {

// It outlives a single test, so SetUp empties it; otherwise entries from an earlier test would
// show up in the next comparison.
std::vector<std::string> calls;

// The scene's controller: methods bound to buttons by name.
class Controller : public Component {
  GB_CLASS(Controller, Component)
 public:
  void Clicked() { calls.push_back("Clicked"); }
  void Say(std::string s) { calls.push_back("Say " + s); }
  void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
};
GB_DEFINE_CLASS(Controller) {
  m.Method("Clicked", &Controller::Clicked);
  m.Method("Say", &Controller::Say);
  m.Method("Count", &Controller::Count);
}

// Another class with a method of the same name, to check class-qualified bindings.
class Bystander : public Component {
  GB_CLASS(Bystander, Component)
 public:
  void Clicked() { calls.push_back("Bystander Clicked"); }
};
GB_DEFINE_CLASS(Bystander) {
  m.Method("Clicked", &Bystander::Clicked);
}

using testing::MakeCanvas;
using testing::MakeImage;
using testing::ScreenPointOf;
using testing::Tap;
using testing::TestApp;
using V = std::vector<std::string>;

// The registry is a member because the TestApp of a test keeps working from its address, so it has
// to live longer than the app.
struct ButtonTest : ::testing::Test {
  SceneRegistry scenes;
  void SetUp() override {
    calls.clear();
    scenes.Register("S", 0, [] {
      SceneObject* cam = SceneObject::Create("Main Camera");
      cam->SetTag("MainCamera");
      // Added ahead of the controller on the same object, so a binding that looked for "Clicked"
      // by name alone would have two candidates. The tests expect plain "Clicked", never
      // "Bystander Clicked".
      cam->AddComponent<Bystander>();
      cam->AddComponent<Controller>();
      SceneObject* canvas = MakeCanvas();
      Button* b =
          MakeImage("Play", canvas, {0, 0}, {300, 120})->gameObject()->AddComponent<Button>();
      // The three bindings differ in how they find their receiver: by object and class name, by
      // object alone (only the controller has "Say"), and by the component itself. The last
      // argument of "Say" and "Count" is stored with the binding and passed at the press.
      b->onClick.AddPersistentListener(cam, "Clicked", {}, "Controller");
      b->onClick.AddPersistentListener(cam, "Say", std::string("hi"));
      b->onClick.AddPersistentListener(cam->GetComponent<Controller>(), "Count", 3);
    });
  }
  SceneObject* play(TestApp& app) { return app.engine().Find("Canvas/Play"); }
  Button* button(TestApp& app) { return play(app)->GetComponent<Button>(); }
};

TEST_F(ButtonTest, ATapRunsSceneBindingsThenRunTimeListeners) {
  TestApp app(&scenes);
  app.Start();
  button(app)->onClick.AddListener([] { calls.push_back("runtime"); });
  Tap(app, ScreenPointOf(app, play(app)));
  EXPECT_EQ(calls, (V{"Clicked", "Say hi", "Count 3", "runtime"}));
}

TEST_F(ButtonTest, RemoveAllListenersKeepsTheSceneBindings) {
  TestApp app(&scenes);
  app.Start();
  Button* b = button(app);
  b->onClick.AddListener([] { calls.push_back("a"); });
  // One listener goes by its id and the other by the sweep below, so both ways of removal lead to
  // a run-time count of 0.
  auto id = b->onClick.AddListener([] { calls.push_back("b"); });
  b->onClick.RemoveListener(id);
  b->onClick.RemoveAllListeners();
  EXPECT_EQ(b->onClick.runtimeListenerCount(), 0);
  EXPECT_EQ(b->onClick.GetPersistentEventCount(), 3);
  // The index counts from 0 in the order of binding: 0 is "Clicked", 1 is "Say", 2 is "Count".
  EXPECT_EQ(b->onClick.GetPersistentMethodName(1), "Say");
  Tap(app, ScreenPointOf(app, play(app)));
  EXPECT_EQ(calls, (V{"Clicked", "Say hi", "Count 3"}));
}

TEST_F(ButtonTest, APressRunsTheListenersPresentAtThePressEvenIfOneRemovesTheOthers) {
  TestApp app(&scenes);
  app.Start();
  Button* b = button(app);
  // This listener changes the list while that list is being run. "second" must still run in this
  // press although it was just removed, and the new listener must wait for the next press.
  b->onClick.AddListener([b] {
    calls.push_back("first");
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([] { calls.push_back("added during the press"); });
  });
  b->onClick.AddListener([] { calls.push_back("second"); });
  Tap(app, ScreenPointOf(app, play(app)));
  EXPECT_EQ(calls, (V{"Clicked", "Say hi", "Count 3", "first", "second"}));
  // Emptied so that the second tap is judged alone: the scene bindings survive, and of the
  // run-time listeners only the newly added one is left.
  calls.clear();
  Tap(app, ScreenPointOf(app, play(app)));
  EXPECT_EQ(calls, (V{"Clicked", "Say hi", "Count 3", "added during the press"}));
}

TEST_F(ButtonTest, NonInteractableDisabledOrGroupedOffButtonsIgnoreTaps) {
  TestApp app(&scenes);
  app.Start();
  Button* b = button(app);
  Vector2 at = ScreenPointOf(app, play(app));
  b->interactable = false;
  Tap(app, at);
  // Each switch is turned back on before the next is tried, so every blocked tap has just one
  // cause.
  b->interactable = true;
  b->SetEnabled(false);
  Tap(app, at);
  b->SetEnabled(true);
  auto* group = app.engine().Find("Canvas")->AddComponent<CanvasGroup>();
  group->interactable = false;
  Tap(app, at);
  EXPECT_TRUE(calls.empty());
  group->interactable = true;
  Tap(app, at);
  // Three entries are the three scene bindings run once, which shows that the blocked taps were
  // dropped and not saved up.
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(ButtonTest, ListenersOfDestroyedOwnersAreSkippedAndMissingMethodsLogged) {
  TestApp app(&scenes);
  app.Start();
  Button* b = button(app);
  SceneObject* owner = SceneObject::Create("Owner");
  auto* c = owner->AddComponent<Controller>();
  b->onClick.AddListener(c, &Controller::Clicked);
  b->onClick.AddPersistentListener(owner, "Nope");
  // The owner goes before the tap, leaving one run-time listener and one binding by name without a
  // receiver. The single "Clicked" expected below comes from the scene's controller; a second one
  // would mean that the destroyed component was called.
  DestroyImmediate(owner);
  Tap(app, ScreenPointOf(app, play(app)));
  EXPECT_EQ(calls, (V{"Clicked", "Say hi", "Count 3"}));
  EXPECT_TRUE(app.Logged("UI event: no receiver for Nope"));
}

TEST_F(ButtonTest, AClonedButtonKeepsTheSceneBindingsButNotTheRunTimeListeners) {
  TestApp app(&scenes);
  app.Start();
  button(app)->onClick.AddListener([] { calls.push_back("original's listener"); });
  SceneObject* copy = Instantiate(play(app), app.engine().Find("Canvas"));
  // The button is 120 units high, so the original spans -60 to 60 and the copy 340 to 460 around
  // the canvas centre. They don't overlap, and the tap reaches the copy alone.
  copy->GetComponent<RectTransform>()->SetAnchoredPosition({0, 400});
  Tap(app, ScreenPointOf(app, copy));
  EXPECT_EQ(calls, (V{"Clicked", "Say hi", "Count 3"}));
}

TEST_F(ButtonTest, PointerEventButtonRaisesDownAndUp) {
  SceneRegistry s;
  s.Register("S", 0, [] {
    SceneObject* canvas = MakeCanvas();
    auto* b = MakeImage("Arrow", canvas, {0, 0}, {100, 100})
                  ->gameObject()
                  ->AddComponent<PointerEventButton>();
    b->onDown.AddListener([] { calls.push_back("down"); });
    b->onUp.AddListener([] { calls.push_back("up"); });
    b->onClick.AddListener([] { calls.push_back("click"); });
  });
  TestApp app(&s);
  app.Start();
  // The middle of a 1080 x 1920 screen, where the arrow image is centred.
  app.engine().input().PointerDown({540, 960});
  app.Frames(1);
  EXPECT_EQ(calls, (V{"down"}));
  // Holding for three more frames must not raise "down" again; the final list has it once. The
  // release then gives "up" before "click".
  app.Frames(3);
  app.engine().input().PointerUp({540, 960});
  app.Frames(1);
  EXPECT_EQ(calls, (V{"down", "up", "click"}));
}

}  // namespace
}  // namespace gb
