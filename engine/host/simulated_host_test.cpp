#include "engine/host/simulated_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

// Asks the host "ping" on start and again from every answer.
class Echo : public Component {
  GB_CLASS(Echo, Component)
 public:
  static inline std::vector<std::string> answers;  // "frame:value"
  void Start() override { HostActivity::Call("ping"); }
  void Pong(std::string value) {
    answers.push_back(std::to_string(Time::frameCount()) + ":" + value);
    HostActivity::Call("ping");
  }
};
GB_DEFINE_CLASS(Echo) {
  m.Method("Pong", &Echo::Pong);
}

SceneRegistry EchoScene() {
  SceneRegistry scenes;
  scenes.Register("S", 0, [] {
    SceneObject* camera = SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Echo>();
  });
  return scenes;
}

// Mend: two policies for one call doubled the answers of a self-repeating call every frame.
TEST(SimulatedHost, APolicyForACallReplacesTheOneItHad) {
  SceneRegistry scenes = EchoScene();
  testing::TestApp app(&scenes);
  Echo::answers.clear();
  app.host().AddPolicy({"ping", "Pong", "first", 0, ""});
  app.host().AddPolicy({"other", "Pong", "other", 0, ""});
  app.host().AddPolicy({"ping", "Pong", "second", 0, ""});
  app.Start();
  app.Frames(3);
  EXPECT_EQ(Echo::answers, (std::vector<std::string>{"2:second", "3:second", "4:second"}));
  EXPECT_EQ(app.host().CountCalls("ping"), 4);
}

// An answer that makes the app call again is answered in the next frame, whatever the frame time
// and even with no delay, so a loop of calls and answers costs one answer per frame.
TEST(SimulatedHost, AnAnswerThatCallsAgainIsAnsweredTheNextFrame) {
  for (float dt : {1.0f / 60.0f, 0.0f}) {
    SCOPED_TRACE(dt);
    SceneRegistry scenes = EchoScene();
    testing::TestApp app(&scenes);
    app.dt = dt;
    Echo::answers.clear();
    app.host().AddPolicy({"ping", "Pong", "x", 0, ""});
    app.Start();
    app.Frames(4);
    EXPECT_EQ(Echo::answers, (std::vector<std::string>{"2:x", "3:x", "4:x", "5:x"}));
  }
}

}  // namespace
}  // namespace gb
