/*
 * Checks the shared target search against three fixed targets, first with a table of positions and
 * reaches, then with a destroyed target and an empty list. SearchWorld builds real scene objects,
 * because the search reads their positions and child counts.
 */
#include "chinese_food/frame/target_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chinese_food/testing/tool_world.h"

using namespace gb;

namespace wok {

using namespace wok::testing;

namespace {

// Targets A (1, 0), B (0, 1) and C (0, -1.5, z 5) around the origin; B already holds a child.
struct SearchWorld {
  ToolWorld w;
  std::vector<Ref<Transform>> targets;

  void Open() {
    w.Open([this] {
      SceneObject* a = ToolsFixture::Point("A", nullptr, Vector3(1, 0, 0));
      SceneObject* b = ToolsFixture::Point("B", nullptr, Vector3(0, 1, 0));
      // This child is what makes B count as filled when onlyEmpty is set.
      ToolsFixture::Point("Held", b, Vector3(0, 1, 0));
      // At z 5 this target would be out of the 1.5 reach if depth counted.
      SceneObject* c = ToolsFixture::Point("C", nullptr, Vector3(0, -1.5f, 5));
      targets = {&a->transform(), &b->transform(), &c->transform()};
    });
  }
};

struct Case {
  const char* name;
  Vector3 test;
  float maxDistance;
  bool onlyEmpty;
  int expected;
};

TEST(NearestTargetIndexTest, PicksTheNearestInReach) {
  const Case cases[] = {
      {"nearest wins", {0.9f, 0.1f, 0}, 1.5f, false, 0},
      {"depth is ignored", {0, -1.4f, 0}, 1.5f, false, 2},
      {"equal distances: the earlier wins", {0, 0, 0}, 1.5f, false, 0},
      {"exactly at the reach is out", {0, 0, 0}, 1, false, -1},
      {"nothing in reach", {5, 5, 0}, 1.5f, false, -1},
      {"only empty passes over a filled target", {0, 0.9f, 0}, 1.5f, true, 0},
      {"filled target counts otherwise", {0, 0.9f, 0}, 1.5f, false, 1},
      {"a huge reach still stops at 1000", {2000, 0, 0}, 1e6f, false, -1},
  };
  // One world serves every case, since the search changes nothing. From (0, 0.9) B is 0.1 away but
  // filled, so with onlyEmpty A wins at about 1.35.
  SearchWorld s;
  s.Open();
  for (const Case& c : cases)
    EXPECT_EQ(NearestTargetIndex(c.test, s.targets, c.maxDistance, c.onlyEmpty), c.expected)
        << c.name;
}

TEST(NearestTargetIndexTest, SkipsDestroyedTargets) {
  SearchWorld s;
  s.Open();
  // The dead reference stays in the list, so B, about 1.2 away, is still found under index 1.
  DestroyImmediate(s.targets[0]->gameObject());
  EXPECT_EQ(NearestTargetIndex(Vector3(0.9f, 0.2f, 0), s.targets, 1.5f, false), 1);
  EXPECT_EQ(NearestTargetIndex(Vector3(0, 0, 0), {}, 1.5f, false), -1);
}

}  // namespace

}  // namespace wok
