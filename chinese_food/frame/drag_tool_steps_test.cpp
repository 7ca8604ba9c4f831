#include "chinese_food/frame/drag_tool_steps.h"

#include <gtest/gtest.h>

#include "engine/testing/test_app.h"

using namespace gb;

namespace wok {
namespace {

// The tool at y = 0 carries its top test point 1 above it and its bottom test point 1 below;
// the limits sit at y = 3 and y = -3.
TEST(MovementLimits, HoldTheTestPointsInsideTheLimitsThatAreSet) {
  SceneRegistry scenes;
  scenes.Register("Limits", 0, [] {
    auto at = [](const char* name, float y) {
      SceneObject* o = SceneObject::Create(name);
      o->transform().SetPosition({0, y, 0});
    };
    at("TestTop", 1);
    at("Top", 3);
    at("TestBottom", -1);
    at("Bottom", -3);
  });
  gb::testing::TestApp app(&scenes);
  app.Start();
  auto t = [](const char* name) { return &SceneObject::Find(name)->transform(); };
  struct Case {
    float targetY;
    bool top, bottom;  // whether each limit is set
    float heldY;
  };
  const Case cases[] = {
      {1.5f, true, true, 1.5f},    // inside
      {2.5f, true, true, 2.0f},    // the top test point would pass 3
      {-2.5f, true, true, -2.0f},  // the bottom test point would pass -3
      {2.5f, false, true, 2.5f},   // no top limit
      {-2.5f, true, false, -2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.targetY);
    Vector3 held = ClampToMovementLimits({4, c.targetY, 10}, {0, 0, 0}, t("TestTop"),
                                         c.top ? t("Top") : nullptr, t("TestBottom"),
                                         c.bottom ? t("Bottom") : nullptr);
    EXPECT_FLOAT_EQ(held.y, c.heldY);
    EXPECT_FLOAT_EQ(held.x, 4);
    EXPECT_FLOAT_EQ(held.z, 10);
  }
}

}  // namespace
}  // namespace wok
