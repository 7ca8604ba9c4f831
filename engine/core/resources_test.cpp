/*
 * Follows an object template through registration, loading, cloning, a scene change and an app
 * restart. Two counters carry the checks: one counts runs of the template's builder, the other
 * counts Awake calls on the components it adds.
 */
#include "engine/core/resources.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

// Outside the test so that Awake can reach it; the test sets it to zero first.
int wakes = 0;

class Waker : public Component {
  GB_CLASS(Waker, Component)
 public:
  void Awake() override { ++wakes; }
};
GB_DEFINE_CLASS(Waker) {}

TEST(ResourcesTest, TemplatesLoadByNameOnceAndInstantiateIntoTheActiveScene) {
  wakes = 0;
  int built = 0;
  SceneRegistry scenes;
  scenes.Register("A", 0, [] { SceneObject::Create("InA"); });
  scenes.Register("B", 1, [] { SceneObject::Create("InB"); });
  // Builds two objects with one Waker each, so a full clone should add two to the wake count.
  scenes.RegisterTemplate("Ring", [&built](SceneObject* parent) {
    ++built;
    SceneObject* root = SceneObject::Create("Ring", parent);
    root->transform().localPosition = {1, 2, 3};
    root->AddComponent<Waker>();
    SceneObject::Create("Glow", root)->AddComponent<Waker>();
    return root;
  });
  // The first registration stays in force, as the name check on the loaded object shows.
  EXPECT_FALSE(scenes.RegisterTemplate("Ring", [](SceneObject*) { return nullptr; }));
  testing::TestApp app(&scenes);
  app.Start();
  EXPECT_TRUE(app.Logged("Build: template 'Ring' is registered twice"));

  EXPECT_EQ(Resources::Load("Nothing"), nullptr);
  SceneObject* ring = Resources::Load("Ring");
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->name(), "Ring");
  EXPECT_FALSE(ring->activeInHierarchy());
  EXPECT_EQ(wakes, 0);  // a template never runs
  EXPECT_EQ(SceneObject::Find("Ring"), nullptr);
  // The same pointer and an unchanged build count show that the second load reuses the first
  // result.
  EXPECT_EQ(Resources::Load("Ring"), ring);
  EXPECT_EQ(built, 1);

  SceneObject* copy = Instantiate(ring);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_EQ(copy->scene(), app.engine().activeSceneData());
  EXPECT_EQ(copy->transform().position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(wakes, 2);
  EXPECT_NE(SceneObject::Find("Ring(Clone)/Glow"), nullptr);

  // The template outlives a scene load; its copy does not.
  SceneManager::LoadScene("B");
  // A load takes effect at the start of the next frame, so one frame has to run before the checks.
  app.Frames(1);
  EXPECT_EQ(SceneObject::Find("Ring(Clone)"), nullptr);
  EXPECT_EQ(Resources::Load("Ring"), ring);
  EXPECT_EQ(built, 1);

  // A new app run builds it again.
  app.Restart();
  // The registry outlives the restart, so the builder is still known.
  SceneObject* again = Resources::Load("Ring");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(built, 2);
}

}  // namespace
}  // namespace gb
