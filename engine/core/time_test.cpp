#include "engine/core/time.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

// Notes the smoothed frame time in every physics step and every frame.
class SmoothWatcher : public Component {
  GB_CLASS(SmoothWatcher, Component)
 public:
  void FixedUpdate() override { inFixed.push_back(Time::smoothDeltaTime()); }
  void Update() override { inUpdate.push_back(Time::smoothDeltaTime()); }
  std::vector<float> inFixed, inUpdate;
};
GB_DEFINE_CLASS(SmoothWatcher) {}

TEST(SmoothDeltaTimeTest, SteadyFramesGiveTheFrameTimeAndChangesAreSmoothed) {
  testing::TestApp app;
  app.Start();
  auto* w = SceneObject::Create("W")->AddComponent<SmoothWatcher>();
  app.Frames(30);
  // Steady frames: exactly the frame time, also inside the physics steps.
  ASSERT_FALSE(w->inFixed.empty());
  for (float s : w->inUpdate) EXPECT_EQ(s, app.dt);
  for (float s : w->inFixed) EXPECT_EQ(s, app.dt);

  // Frames twice as long: a fifth of the way each frame, never past the new time.
  w->inUpdate.clear();
  app.dt = 1.0f / 30;
  app.Frames(40);
  EXPECT_NEAR(w->inUpdate[0], 0.02f, 1e-6);
  EXPECT_NEAR(w->inUpdate[1], 0.02f + 0.2f * (1.0f / 30 - 0.02f), 1e-6);
  for (std::size_t i = 1; i < w->inUpdate.size(); ++i) {
    EXPECT_GE(w->inUpdate[i], w->inUpdate[i - 1]);
    EXPECT_LE(w->inUpdate[i], 1.0f / 30);
  }
  EXPECT_NEAR(w->inUpdate.back(), 1.0f / 30, 1e-5);

  // It is scaled frame time: a time scale of 0 brings it down towards 0.
  Time::SetTimeScale(0);
  app.Frames(60);
  EXPECT_LT(Time::smoothDeltaTime(), 1e-6f);
}

}  // namespace
}  // namespace gb
