// Bodies under the solver: landings, tumbles, settings, determinism.
#include "engine/physics3d/rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine/physics3d/internal/physics3d_module.h"
#include "engine/physics3d/physics.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

using testing::TestApp;

// What the object's components were told of its collisions, first contact first.
class Landing : public Component {
  GB_CLASS(Landing, Component)
 public:
  void OnCollisionEnter(Collision* c) override { enters.push_back(*c); }
  void OnCollisionExit(Collision* c) override { exits.push_back(*c); }
  std::vector<Collision> enters, exits;
};
GB_DEFINE_CLASS(Landing) {}

SceneObject* MakeBox(const char* name, Vector3 position, Vector3 scale) {
  SceneObject* o = SceneObject::Create(name);
  o->transform().SetPosition(position);
  o->transform().localScale = scale;
  o->AddComponent<BoxCollider>();
  return o;
}

SceneObject* MakeBall(const char* name, Vector3 position, float radius) {
  SceneObject* o = SceneObject::Create(name);
  o->transform().SetPosition(position);
  o->AddComponent<SphereCollider>()->radius = radius;
  o->AddComponent<Rigidbody>();
  return o;
}

struct LandingCase {
  const char* name;
  Vector3 start;     // of the ball, radius 0.25, over a block 1 x 0.5 x 1 whose top is y = 0
  Vector3 velocity;  // at the start
  bool flat;         // a landing on the top face
};

// The block-hopping figure is a ball: on a block's top it meets one point straight below its
// centre, normal (0, 1, 0) exactly; on an edge or a side the normal leans.
TEST(RigidbodyTest, ABallLandingFlatOnABlockMeetsOnePointWithAnUpwardNormal) {
  const LandingCase cases[] = {
      {"centre", {0, 1, 0}, {}, true},
      {"off centre", {0.3f, 1.5f, -0.2f}, {}, true},
      {"moving along", {-0.3f, 1, 0.1f}, {1.5f, 0, 0}, true},
      {"edge", {0.62f, 1, 0}, {}, false},
      {"corner", {0.6f, 1, 0.6f}, {}, false},
      {"side", {-1.5f, -0.25f, 0}, {4, 0.9f, 0}, false},
  };
  for (const LandingCase& c : cases) {
    TestApp app;
    app.Start();
    SceneObject* block = MakeBox("Stage", {0, -0.25f, 0}, {1, 0.5f, 1});
    auto* blockLog = block->AddComponent<Landing>();
    SceneObject* ball = MakeBall("Player", c.start, 0.25f);
    ball->GetComponent<Rigidbody>()->velocity = c.velocity;
    auto* log = ball->AddComponent<Landing>();
    for (int i = 0; i < 120 && log->enters.empty(); ++i) app.Frames(1);
    ASSERT_EQ(log->enters.size(), 1u) << c.name;
    const Collision& hit = log->enters[0];
    EXPECT_EQ(hit.gameObject.get(), block) << c.name;
    EXPECT_EQ(hit.collider.get(), block->GetComponent<BoxCollider>()) << c.name;
    ASSERT_EQ(hit.contactCount(), 1) << c.name;
    ContactPoint p = hit.GetContact(0);
    EXPECT_EQ(p.thisCollider.get(), ball->GetComponent<SphereCollider>());
    EXPECT_EQ(p.otherCollider.get(), block->GetComponent<BoxCollider>());
    EXPECT_EQ(p.normal == Vector3(0, 1, 0), c.flat)
        << c.name << " " << p.normal.x << ", " << p.normal.y << ", " << p.normal.z;
    EXPECT_NEAR(p.normal.magnitude(), 1, 1e-5) << c.name;
    if (c.flat) {
      // The block's point nearest the ball's centre: straight below it on the top face.
      Vector3 centre = ball->transform().position();
      EXPECT_NEAR(p.point.y, 0, 1e-4) << c.name;
      EXPECT_NEAR(p.point.x, centre.x, 0.05f) << c.name;
      EXPECT_NEAR(p.point.z, centre.z, 0.05f) << c.name;
      EXPECT_LE(p.separation, Physics3DModule::kContactOffset);
    } else {
      EXPECT_LT(p.normal.y, 0.999f) << c.name;
    }
    // The block hears it too, with the normal towards itself.
    ASSERT_EQ(blockLog->enters.size(), 1u) << c.name;
    EXPECT_EQ(blockLog->enters[0].gameObject.get(), ball);
    ASSERT_EQ(blockLog->enters[0].contactCount(), 1);
    EXPECT_EQ(blockLog->enters[0].GetContact(0).normal, -p.normal) << c.name;
  }
}

// Far from the origin, on blocks of any width, from jumps of any length and with the figure
// turned mid-flip, a flat landing still meets its block with the normal (0, 1, 0) exactly.
TEST(RigidbodyTest, FlatLandingsAnywhereKeepTheExactUpwardNormal) {
  int landings = 0;
  for (float x : {7.294f, 41.5f})
    for (float width : {0.57f, 1.0f})
      for (float along : {0.0f, 3.9f})
        for (float turn : {0.0f, -300.0f}) {
          TestApp app;
          app.Start();
          // A copy of a block, moved and resized after it joined.
          SceneObject* first = MakeBox("Stage", {0, -0.25f, 0}, {1, 0.5f, 1});
          app.Frames(1);
          SceneObject* block = Instantiate(first);
          block->transform().SetPosition({x, -0.25f, x / 3});
          block->transform().localScale = {width, 0.5f, width};
          SceneObject* ball =
              MakeBall("Player", {x - 0.1f - along * 0.2f, 1.3f, x / 3 + 0.05f}, 0.2f);
          ball->transform().SetEulerAngles({0, 0, turn});
          ball->GetComponent<Rigidbody>()->velocity = {along, -4, 0};
          auto* log = ball->AddComponent<Landing>();
          Time::SetTimeScale(1.8f);
          for (int i = 0; i < 120 && log->enters.empty(); ++i) {
            ball->transform().Rotate(Vector3(0, 0, -3));
            app.Frames(1);
          }
          Time::SetTimeScale(1);
          ASSERT_EQ(log->enters.size(), 1u);
          ASSERT_EQ(log->enters[0].gameObject.get(), block);
          ContactPoint p = log->enters[0].GetContact(0);
          // Only landings inside the top face (not on its edge).
          if (std::abs(p.point.x - x) > width / 2 - 0.01f) continue;
          ++landings;
          EXPECT_EQ(p.normal, Vector3(0, 1, 0))
              << "x " << x << " width " << width << " along " << along << " turn " << turn << ": y "
              << p.normal.y;
        }
  EXPECT_GT(landings, 12);
}

TEST(RigidbodyTest, ARestingBallStaysInContactAndLeavingItEndsTheContact) {
  TestApp app;
  app.Start();
  MakeBox("Stage", {0, -0.25f, 0}, {1, 0.5f, 1});
  SceneObject* ball = MakeBall("Player", {0, 0.5f, 0}, 0.25f);
  auto* log = ball->AddComponent<Landing>();
  app.Run(2);
  EXPECT_EQ(log->enters.size(), 1u);
  EXPECT_TRUE(log->exits.empty());
  EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.01f);
  // The block sinks and flattens under it (a charge): the ball goes down with it, touching.
  SceneObject* block = SceneObject::Find("Stage");
  for (int i = 0; i < 30; ++i) {
    block->transform().localScale.y -= 0.003f;
    block->transform().localPosition.y -= 0.003f;
    app.Frames(1);
  }
  app.Frames(10);
  EXPECT_NEAR(ball->transform().position().y, -0.34f + 0.205f + 0.25f, 0.01f);
  EXPECT_EQ(log->enters.size(), 1u);
  EXPECT_TRUE(log->exits.empty());
  // A jump: an impulse up and across, off the block and onto the ground beside it.
  ball->GetComponent<Rigidbody>()->AddForce({3, 5, 0}, ForceMode::Impulse);
  app.Frames(3);
  ASSERT_EQ(log->exits.size(), 1u);
  EXPECT_TRUE(log->exits[0].contacts.empty());
  EXPECT_EQ(log->exits[0].gameObject.get(), SceneObject::Find("Stage"));
}

// The stacking game's pieces: a cut piece that overhangs its ledge tips over and falls past
// it; one that lies wholly on a ledge comes to rest on it, level.
TEST(RigidbodyTest, FallingBoxesLandOnLowerLedgesAndTumbleOffTheirEdges) {
  TestApp app;
  app.Start();
  // Two ledges of a pile, kinematic as placed blocks are.
  for (auto [name, y, width] :
       {std::tuple{"Lower", -2.0f, 4.0f}, std::tuple{"Upper", 0.0f, 2.0f}}) {
    SceneObject* ledge = MakeBox(name, {0, y, 0}, {width, 0.2f, 2});
    ledge->AddComponent<Rigidbody>()->isKinematic = true;
  }
  // Resting: wholly on the upper ledge. Tumbling: three quarters of it out past the edge.
  SceneObject* resting = MakeBox("Resting", {-0.4f, 0.4f, 0}, {0.6f, 0.2f, 0.6f});
  resting->AddComponent<Rigidbody>();
  SceneObject* tumbling = MakeBox("Tumbling", {1.3f, 0.4f, 0}, {1.2f, 0.2f, 0.6f});
  tumbling->AddComponent<Rigidbody>();
  app.Run(3);
  EXPECT_NEAR(resting->transform().position().y, 0.2f, 0.02f);
  EXPECT_LT(Quaternion::Angle(resting->transform().rotation(), Quaternion::identity()), 1);
  // Past the upper ledge, onto the lower one (its top is at -1.9).
  EXPECT_LT(tumbling->transform().position().y, -1.0f);
  EXPECT_GT(tumbling->transform().position().y, -1.9f);
  EXPECT_GT(Quaternion::Angle(tumbling->transform().rotation(), Quaternion::identity()), 20);
  EXPECT_FALSE(std::isnan(tumbling->transform().position().x));
  // Each body was made once for the solver, however it turned.
  EXPECT_EQ(app.engine().GetModule<Physics3DModule>()->bodiesBuilt(), 4);
}

TEST(RigidbodyTest, GravityKinematicVelocityForcesAndConstraints) {
  TestApp app;
  app.Start();
  MakeBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
  SceneObject* floating = MakeBall("Floating", {-5, 3, 0}, 0.5f);
  floating->GetComponent<Rigidbody>()->useGravity = false;
  SceneObject* falling = MakeBall("Falling", {-3, 3, 0}, 0.5f);
  SceneObject* held = MakeBall("Held", {-1, 3, 0}, 0.5f);
  held->GetComponent<Rigidbody>()->isKinematic = true;
  SceneObject* thrown = MakeBall("Thrown", {1, 3, 0}, 0.5f);
  auto* thrownBody = thrown->GetComponent<Rigidbody>();
  thrownBody->useGravity = false;
  thrownBody->AddForce({0, 0, 2}, ForceMode::Impulse);  // mass 1: 2 units a second
  EXPECT_EQ(thrownBody->velocity, (Vector3{0, 0, 2}));
  SceneObject* pinned = MakeBall("Pinned", {3, 3, 0}, 0.5f);
  pinned->GetComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezePositionY;
  pinned->GetComponent<Rigidbody>()->velocity = {1, 0, 0};
  app.Run(1);
  EXPECT_EQ(floating->transform().position(), (Vector3{-5, 3, 0}));
  EXPECT_EQ(held->transform().position(), (Vector3{-1, 3, 0}));
  EXPECT_LT(falling->transform().position().y, 0.6f);  // fell about 4.9 onto the ground
  EXPECT_GT(falling->transform().position().y, 0.4f);
  EXPECT_NEAR(thrown->transform().position().z, 2, 0.05f);
  EXPECT_EQ(pinned->transform().position().y, 3);
  EXPECT_NEAR(pinned->transform().position().x, 4, 0.05f);

  // A kinematic body moved with MovePosition pushes a dynamic one out of its way.
  held->GetComponent<Rigidbody>()->isKinematic = true;
  SceneObject* pushed = MakeBall("Pushed", {-1, 0.5f, 3}, 0.5f);
  SceneObject* pusher = MakeBox("Pusher", {-1, 0.5f, 1.5f}, {1, 1, 1});
  auto* pusherBody = pusher->AddComponent<Rigidbody>();
  pusherBody->isKinematic = true;
  app.Run(0.2f);
  for (int i = 1; i <= 50; ++i) {
    pusherBody->MovePosition({-1, 0.5f, 1.5f + 0.04f * i});
    app.Frames(1);
  }
  app.Frames(2);
  EXPECT_EQ(pusher->transform().position(), (Vector3{-1, 0.5f, 3.5f}));
  EXPECT_GT(pushed->transform().position().z, 4.3f);

  // Moving the transform teleports a body and keeps its velocity.
  thrown->transform().SetPosition({10, 3, 0});
  app.Run(0.5f);
  EXPECT_NEAR(thrown->transform().position().x, 10, 1e-5);
  EXPECT_NEAR(thrown->transform().position().z, 1, 0.05f);
}

TEST(RigidbodyTest, FrozenRotationAndCentreOfMassDecideWhetherABoxTipsOver) {
  TestApp app;
  app.Start();
  MakeBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
  // A tall box whose centre of mass lies beyond its base tips over towards it; the same with
  // its rotation frozen stands; with the centre of mass at its middle it stands.
  struct Case {
    const char* name;
    float x;
    bool shifted, frozen, tips;
  };
  const Case cases[] = {{"shifted", -4, true, false, true},
                        {"frozen", 0, true, true, false},
                        {"middle", 4, false, false, false}};
  std::vector<SceneObject*> boxes;
  for (const Case& c : cases) {
    SceneObject* o = MakeBox(c.name, {c.x, 1, 0}, {0.5f, 2, 0.5f});
    auto* body = o->AddComponent<Rigidbody>();
    if (c.shifted) body->SetCenterOfMass({1, 0, 0});
    body->SetFreezeRotation(c.frozen);
    EXPECT_EQ(body->freezeRotation(), c.frozen);
    boxes.push_back(o);
  }
  EXPECT_EQ(boxes[2]->GetComponent<Rigidbody>()->centerOfMass(), Vector3::zero());
  EXPECT_EQ(boxes[0]->GetComponent<Rigidbody>()->worldCenterOfMass(), (Vector3{-3, 1, 0}));
  app.Run(3);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    float angle = Quaternion::Angle(boxes[i]->transform().rotation(), Quaternion::identity());
    if (cases[i].tips)
      EXPECT_GT(angle, 45) << cases[i].name;
    else
      EXPECT_LT(angle, 1) << cases[i].name;
  }
}

TEST(RigidbodyTest, CollidersOnChildrenMakeUpTheBodyAndACapsuleStandsUpright) {
  TestApp app;
  app.Start();
  MakeBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
  // A dumbbell: a body with two balls on child objects, falling flat.
  SceneObject* bell = SceneObject::Create("Bell");
  bell->transform().SetPosition({0, 2, 0});
  bell->AddComponent<Rigidbody>();
  for (float x : {-1.0f, 1.0f}) {
    SceneObject* end = SceneObject::Create("End", bell);
    end->transform().localPosition = {x, 0, 0};
    end->AddComponent<SphereCollider>()->radius = 0.3f;
  }
  EXPECT_EQ(bell->GetComponent<Rigidbody>()->centerOfMass(), Vector3::zero());
  auto* log = bell->AddComponent<Landing>();
  SceneObject* capsule = SceneObject::Create("Capsule");
  capsule->transform().SetPosition({5, 3, 0});
  capsule->AddComponent<CapsuleCollider>();
  capsule->AddComponent<Rigidbody>()->SetFreezeRotation(true);
  app.Run(2);
  EXPECT_NEAR(bell->transform().position().y, 0.3f, 0.02f);
  EXPECT_NEAR(capsule->transform().position().y, 1, 0.02f);
  // Both ends touched the ground; the body's object heard each of them.
  EXPECT_EQ(log->enters.size(), 2u);
}

// Two runs of the same scene with the same frames end in the same place, to the last bit.
TEST(RigidbodyTest, TheSameRunGivesTheSamePoses) {
  auto run = [] {
    TestApp app;
    app.Start();
    MakeBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
    std::vector<SceneObject*> pieces;
    for (int i = 0; i < 12; ++i) {
      SceneObject* o =
          MakeBox("Piece", {0.13f * i, 1 + 0.6f * i, 0.07f * (i % 3)}, {0.8f, 0.3f, 0.5f});
      o->transform().SetEulerAngles({7.0f * i, 11.0f * i, 3.0f * i});
      o->AddComponent<Rigidbody>();
      pieces.push_back(o);
    }
    app.Run(3);
    std::vector<float> poses;
    for (SceneObject* o : pieces) {
      Vector3 p = o->transform().position();
      Quaternion q = o->transform().rotation();
      poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return poses;
  };
  std::vector<float> first = run();
  EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace gb
