#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "chinese_food/testing/finger.h"
#include "chinese_food/testing/tools_fixture.h"
#include "chinese_food/testing/tools_recorder.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/testing/test_app.h"
#include "launcher/chinese_food/wok_bridge_services.h"

namespace wok::testing {

// A test app on one fixture scene built by the test (test-only helper, header only).
class ToolWorld {
 public:
  gb::SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;
  wok::testing::Finger finger;

  // Builds the scene "ToolsTest" with the camera, the drag holder and what `build` adds, starts
  // the app and lets the tools take their start values (0.1 s).
  void Open(std::function<void()> build) {
    launcher::InstallWokServices();
    scenes.Register("ToolsTest", 0, [build] {
      ToolsFixture::MainCamera();
      ToolsFixture::Holder();
      if (build) build();
    });
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    finger.app = app.get();
    app->Start();
    app->Frames(10);
  }
  void Run(float seconds) { app->Run(seconds); }
  float Now() const { return gb::Time::time(); }
  ToolsRecorder& rec() { return *ToolsFixture::Recorder(); }
  gb::SceneObject* Find(const char* name) { return app->engine().Find(name); }

  // An animator whose states (one second each) the snap scripts and drops play; clips may
  // carry an event.
  static gb::Animator* AnimatorWith(gb::SceneObject* o, const std::vector<std::string>& states,
                                    const std::string& eventState = "",
                                    const std::string& eventMethod = "", float eventTime = 0) {
    gb::AnimatorControllerBuilder b("Tool");
    b.State("Idle", gb::AnimationClipBuilder("Idle", 1).Build());
    for (auto& s : states) {
      gb::AnimationClipBuilder clip(s, 1);
      if (s == eventState) clip.Event(eventTime, eventMethod);
      b.State(s, clip.Build());
    }
    auto* a = o->AddComponent<gb::Animator>();
    a->controller = b.Build();
    return a;
  }
};

}  // namespace wok::testing
