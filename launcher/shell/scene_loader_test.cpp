// The timed loaders: the generic one, the arcade box's menu loader and its way-out loader.
#include "launcher/shell/scene_loader.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/test_app.h"
#include "engine/ui/pointer_event_data.h"
#include "launcher/shell/event_trigger_listener.h"
#include "launcher/shell/intro_loading.h"
#include "launcher/shell/loading_ui_type.h"

namespace launcher {

using namespace gb;
namespace {

// Three scenes hold one loader each, and their targets are empty scenes, so a change of active
// scene can only come from the loader under test or from the test itself.
struct Loaders : ::testing::Test {
  SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;
  void SetUp() override {
    // The first scene is empty, so no loader starts waiting before a test loads its scene.
    scenes.Register("Boot", 0, [] {});
    scenes.Register("Timed", 1, [] {
      auto* loader = SceneObject::Create("SceneLoader")->AddComponent<SceneLoader>();
      loader->time = 1.5f;
      loader->sceneToLoad = "Next";
    });
    scenes.Register("UIType", 2, [] { SceneObject::Create("L")->AddComponent<LoadingUIType>(); });
    scenes.Register("IntroLoading", 3,
                    [] { SceneObject::Create("I")->AddComponent<IntroLoading>(); });
    // The offset of 10 keeps the targets' numbers clear of 0 to 3, used above.
    for (const char* name : {"Next", "MainMenu", "Splash"})
      scenes.Register(name, scenes.count() + 10, [] {});
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    app->Start();
  }
  // Seconds of game time from the load of `from` until `to` is active.
  float Took(const char* from, const char* to) {
    SceneManager::LoadScene(from);
    // One frame lets the load happen before the clock is read, so the time measured is the
    // loader's wait.
    app->Frames(1);
    float start = Time::time();
    // The limit of 1000 frames ends the loop when a loader never fires; the caller's scene check
    // then fails instead of the test hanging.
    for (int i = 0; i < 1000 && app->ActiveScene() != to; ++i) app->Frames(1);
    return Time::time() - start;
  }
};

TEST_F(Loaders, EachOpensItsSceneAfterItsWait) {
  struct Case {
    const char* from;
    const char* to;
    float wait;
  };
  const Case cases[] = {
      {"Timed", "Next", 1.5f}, {"UIType", "MainMenu", 3}, {"IntroLoading", "Splash", 3}};
  for (const Case& c : cases) {
    float took = Took(c.from, c.to);
    EXPECT_EQ(app->ActiveScene(), c.to);
    EXPECT_GE(took, c.wait) << c.from;
    // The change shows only at a frame's end, so a little lateness is allowed: "Timed" must take
    // at least 1.5 and less than 1.55 seconds.
    EXPECT_LT(took, c.wait + 0.05f) << c.from;
  }
}

TEST_F(Loaders, TheWaitsAreGameTime) {
  SceneManager::LoadScene("IntroLoading");
  app->Frames(1);
  Time::SetTimeScale(0);
  // Five seconds is longer than the loader's three, so a wait that ignored the time scale would
  // already have opened "Splash".
  app->Run(5);
  EXPECT_EQ(app->ActiveScene(), "IntroLoading");
  Time::SetTimeScale(1);
  // None of the wait was used up while time stood still, so it takes the full three seconds and a
  // little more.
  app->Run(3.1f);
  EXPECT_EQ(app->ActiveScene(), "Splash");
}

TEST_F(Loaders, AClickListenerIsAddedOnceAndCallsBackWithItsObject) {
  SceneObject* button = SceneObject::Create("Button");
  EventTriggerListener* listener = EventTriggerListener::Get(button);
  EXPECT_EQ(EventTriggerListener::Get(button), listener);
  SceneObject* clicked = nullptr;
  listener->onClick = [&clicked](SceneObject* o) { clicked = o; };
  PointerEventData data;
  // The handler is called directly, so no canvas or pointer input is needed.
  listener->OnPointerClick(data);
  EXPECT_EQ(clicked, button);
  EXPECT_EQ(EventTriggerListener::Get(nullptr), nullptr);
}

}  // namespace
}  // namespace launcher
