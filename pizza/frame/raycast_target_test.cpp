/*
 * Checks the invisible touch target on a small scene where it covers a button of the same size. A
 * click counter shows whether a tap reached the button.
 */
#include "pizza/frame/raycast_target.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/kit/scene_kit.h"
#include "engine/testing/test_app.h"
#include "engine/ui/button.h"
#include "engine/ui/vertex_helper.h"

namespace pizza {

using namespace gb;
namespace {

class Counter : public Component {
  GB_CLASS(Counter, Component)
 public:
  int clicks = 0;
  void Click() { ++clicks; }
};
GB_DEFINE_CLASS(Counter) {
  m.Method("Click", &Counter::Click);
}

TEST(RaycastTarget, DrawsNothingButCatchesTouchesUntilSwitchedOff) {
  SceneRegistry scenes;
  scenes.Register("S", 0, [] {
    SceneObject* canvas = gb::kit::ScreenCanvas();
    SceneObject* counter = SceneObject::Create("Counter");
    counter->AddComponent<Counter>();
    gb::kit::MakeButton("Under", canvas, {0, 0}, {300, 300}, Color::white(), counter, "Click");
    // Created after the button on the same canvas and rectangle, so it lies on top and meets the
    // touch first.
    gb::kit::UIRect("Target", canvas, {0, 0}, {300, 300})->AddComponent<RaycastTarget>();
  });
  gb::testing::TestApp app(&scenes);
  app.Start();
  auto* target = SceneObject::Find("Target")->GetComponent<RaycastTarget>();
  auto* counter = SceneObject::Find("Counter")->GetComponent<Counter>();
  VertexHelper vh;
  target->OnPopulateMesh(vh);
  EXPECT_EQ(vh.currentVertCount(), 0);

  auto tap = [&app] {
    app.engine().input().PointerDown(Vector2(540, 960));
    // The press gets a frame of its own, so the engine handles it before the release arrives.
    app.Frames(1);
    app.engine().input().PointerUp(Vector2(540, 960));
    app.Frames(1);
  };
  tap();
  EXPECT_EQ(counter->clicks, 0);
  target->SetEnabled(false);
  tap();
  // One click from two taps: the first was caught by the target, the second went through.
  EXPECT_EQ(counter->clicks, 1);
}

}  // namespace
}  // namespace pizza
