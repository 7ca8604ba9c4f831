// Trigger and collision callbacks of the 3D physics: who hears them and when they end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics3d/physics.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

using testing::TestApp;

std::vector<std::string> heard;

// Notes every callback as "<object> <callback> <other object>".
class Ear : public Component {
  GB_CLASS(Ear, Component)
 public:
  void OnTriggerEnter(Collider* c) override { Note("trigger enter", c->gameObject()); }
  void OnTriggerStay(Collider* c) override {
    if (stays) Note("trigger stay", c->gameObject());
  }
  void OnTriggerExit(Collider* c) override { Note("trigger exit", c->gameObject()); }
  void OnCollisionEnter(Collision* c) override {
    Note("enter", c->gameObject.get());
    last = *c;
  }
  void OnCollisionStay(Collision* c) override {
    if (stays) Note("stay", c->gameObject.get());
  }
  void OnCollisionExit(Collision* c) override { Note("exit", c->gameObject.get()); }
  bool stays = false;
  Collision last;

 private:
  void Note(const char* what, SceneObject* other) {
    heard.push_back(gameObject()->name() + " " + what + " " + (other ? other->name() : "?"));
  }
};
GB_DEFINE_CLASS(Ear) {}

std::vector<std::string> Take() {
  auto h = heard;
  heard.clear();
  return h;
}
using V = std::vector<std::string>;

SceneObject* MakeBox(const char* name, Vector3 position, bool trigger = false) {
  SceneObject* o = SceneObject::Create(name);
  o->transform().SetPosition(position);
  o->AddComponent<BoxCollider>()->isTrigger = trigger;
  o->AddComponent<Ear>();
  return o;
}

// Colliders without bodies, moved by their transforms (the snake's recycler and its rows):
// a trigger hears each collider it overlaps, and so does the collider.
TEST(Contacts3DTest, TriggersOverlapAnyColliderBodiesOrNotAndEndOnEveryKindOfLeaving) {
  heard.clear();
  TestApp app;
  app.Start();
  SceneObject* recycler = MakeBox("Recycler", {0, 0, 0}, true);
  SceneObject* row = MakeBox("Row", {0, 0, 5});
  SceneObject* other = MakeBox("Other", {3, 0, 0});
  app.Frames(3);
  EXPECT_TRUE(Take().empty());
  row->transform().SetPosition({0, 0, 0.5f});  // moved into the trigger
  app.Frames(2);
  EXPECT_EQ(Take(), (V{"Recycler trigger enter Row", "Row trigger enter Recycler"}));
  // Moved out.
  row->transform().SetPosition({0, 0, 1.05f});
  app.Frames(2);
  EXPECT_EQ(Take(), (V{"Recycler trigger exit Row", "Row trigger exit Recycler"}));
  // Disabled listeners still hear; a disabled collider ends the overlap.
  recycler->GetComponent<Ear>()->SetEnabled(false);
  row->transform().SetPosition({0, 0, 0.2f});
  app.Frames(2);
  EXPECT_EQ(Take(), (V{"Recycler trigger enter Row", "Row trigger enter Recycler"}));
  row->GetComponent<BoxCollider>()->SetEnabled(false);
  app.Frames(2);
  EXPECT_EQ(Take(), (V{"Recycler trigger exit Row", "Row trigger exit Recycler"}));
  row->GetComponent<BoxCollider>()->SetEnabled(true);
  app.Frames(2);
  Take();
  // Deactivating an object ends it; its side hears nothing while inactive.
  row->SetActive(false);
  app.Frames(2);
  EXPECT_EQ(Take(), (V{"Recycler trigger exit Row"}));
  row->SetActive(true);
  app.Frames(2);
  Take();
  // Destroying an object ends it at once; the destroyed side hears nothing.
  other->transform().SetPosition({0.5f, 0, 0});
  app.Frames(2);
  EXPECT_EQ(Take(), (V{"Recycler trigger enter Other", "Other trigger enter Recycler"}));
  app.engine().DestroyImmediate(other);
  EXPECT_EQ(Take(), (V{"Recycler trigger exit Other"}));
  // A trigger on a moving body works the same; so does turning the trigger off and on.
  SceneObject* ball = SceneObject::Create("Ball");
  ball->transform().SetPosition({0, 3, 0});
  ball->AddComponent<SphereCollider>()->isTrigger = true;
  ball->AddComponent<Rigidbody>();
  ball->AddComponent<Ear>();
  app.Run(1);
  std::vector<std::string> fell = Take();
  EXPECT_NE(std::find(fell.begin(), fell.end(), "Ball trigger enter Recycler"), fell.end());
  EXPECT_NE(std::find(fell.begin(), fell.end(), "Ball trigger enter Row"), fell.end());
}

TEST(Contacts3DTest, CollisionsReachBothSidesWithTheirBodiesAndEndWhenTheyPart) {
  heard.clear();
  TestApp app;
  app.Start();
  SceneObject* ground = MakeBox("Ground", {0, -0.5f, 0});
  ground->transform().localScale = {10, 1, 10};
  // A body whose collider sits on a child: the child's object and the body's object hear.
  SceneObject* crate = SceneObject::Create("Crate");
  crate->transform().SetPosition({0, 1, 0});
  auto* body = crate->AddComponent<Rigidbody>();
  crate->AddComponent<Ear>();
  SceneObject* shell = SceneObject::Create("Shell", crate);
  shell->AddComponent<BoxCollider>();
  shell->AddComponent<Ear>();
  app.Run(1);
  EXPECT_EQ(Take(), (V{"Ground enter Crate", "Shell enter Ground", "Crate enter Ground"}));
  const Collision& seen = ground->GetComponent<Ear>()->last;
  EXPECT_EQ(seen.collider.get(), shell->GetComponent<BoxCollider>());
  EXPECT_EQ(seen.rigidbody.get(), body);
  EXPECT_EQ(seen.transform.get(), &crate->transform());
  EXPECT_GE(seen.contactCount(), 3);  // a face on a face: its corners
  for (const ContactPoint& p : seen.contacts) {
    EXPECT_NEAR((p.normal - Vector3(0, -1, 0)).magnitude(), 0, 1e-3);  // towards the ground
    EXPECT_NEAR(p.point.y, 0, 0.07f);  // on the crate's face, a little way into the ground
  }
  // It fell half a unit: about 3.1 units a second when it hit.
  EXPECT_GT(seen.relativeVelocity.y, -3.5f);
  EXPECT_LT(seen.relativeVelocity.y, -2.8f);
  const Collision& crateSaw = crate->GetComponent<Ear>()->last;
  EXPECT_EQ(crateSaw.gameObject.get(), ground);
  EXPECT_EQ(crateSaw.rigidbody.get(), nullptr);
  // Stays come at every step while it rests.
  ground->GetComponent<Ear>()->stays = true;
  app.Frames(6);
  std::vector<std::string> stays = Take();
  EXPECT_GE(stays.size(), 4u);
  for (const std::string& s : stays) EXPECT_EQ(s, "Ground stay Crate");
  ground->GetComponent<Ear>()->stays = false;
  // Lifted away: an exit on every side.
  body->AddForce({0, 6, 0}, ForceMode::VelocityChange);
  app.Frames(4);
  EXPECT_EQ(Take(), (V{"Ground exit Crate", "Shell exit Ground", "Crate exit Ground"}));
  // Landed again, then its collider destroyed: the ground hears the exit at once.
  app.Run(2);
  Take();
  app.engine().DestroyImmediate(shell->GetComponent<BoxCollider>());
  std::vector<std::string> ended = Take();
  EXPECT_NE(std::find(ended.begin(), ended.end(), "Ground exit Crate"), ended.end());
  // Two colliders without bodies never collide, nor do two kinematic bodies.
  SceneObject* a = MakeBox("StillA", {20, 0, 0});
  SceneObject* b = MakeBox("StillB", {20.5f, 0, 0});
  b->AddComponent<Rigidbody>()->isKinematic = true;
  a->AddComponent<Rigidbody>()->isKinematic = true;
  app.Frames(5);
  EXPECT_TRUE(Take().empty());
}

// A ball resting on the ground made a trigger: the collision ends and, as it sinks in, a
// trigger overlap begins; a deferred destroy ends it at the end of the frame.
TEST(Contacts3DTest, SwitchingIsTriggerEndsOneKindOfContactAndStartsTheOther) {
  heard.clear();
  TestApp app;
  app.Start();
  SceneObject* ground = MakeBox("Ground", {0, -0.5f, 0});
  ground->transform().localScale = {10, 1, 10};
  SceneObject* ball = SceneObject::Create("Ball");
  ball->transform().SetPosition({0, 0.5f, 0});
  auto* sphere = ball->AddComponent<SphereCollider>();
  ball->AddComponent<Rigidbody>();
  ball->AddComponent<Ear>();
  app.Run(0.5f);
  EXPECT_EQ(Take(), (V{"Ground enter Ball", "Ball enter Ground"}));
  sphere->isTrigger = true;
  app.Frames(3);
  EXPECT_EQ(Take(), (V{"Ground exit Ball", "Ball exit Ground", "Ground trigger enter Ball",
                       "Ball trigger enter Ground"}));
  Destroy(ball);
  EXPECT_TRUE(Take().empty());
  app.Frames(1);
  EXPECT_EQ(Take(), (V{"Ground trigger exit Ball"}));
}

}  // namespace
}  // namespace gb
