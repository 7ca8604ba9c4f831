/*
 * Checks that a module throwing in Animate doesn't keep components from their LateUpdate in that
 * frame; a flag and a counter link the classes to the test body.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

bool armed = false;
int updates = 0;

// Throws from its animation step while armed.
class FaultyModule : public EngineModule {
 public:
  void Animate(float, float) override {
    if (armed) throw std::runtime_error("broken step");
  }
};

class Ticker : public Component {
  GB_CLASS(Ticker, Component)
 public:
  void LateUpdate() override { ++updates; }
};
GB_DEFINE_CLASS(Ticker) {}

TEST(EngineModules, AnErrorInAModuleStepIsLoggedAndTheFrameGoesOn) {
  SceneRegistry scenes;
  scenes.Register("S", 0, [] { SceneObject::Create("T")->AddComponent<Ticker>(); });
  testing::TestApp app(&scenes, 1, [](std::vector<std::unique_ptr<EngineModule>>& modules) {
    modules.push_back(std::make_unique<FaultyModule>());
  });
  app.Start();
  // Armed after Start and disarmed before the checks, so the throws fall in the three counted
  // frames.
  armed = true;
  updates = 0;
  app.Frames(3);
  armed = false;
  EXPECT_EQ(updates, 3);  // LateUpdate comes after the module's step
  // One entry per frame shows that the module is still stepped after its first throw.
  EXPECT_EQ(app.LogCount("Exception in engine module Animate: broken step"), 3);
}

}  // namespace
}  // namespace gb
