/*
 * Tests the 2D physics step from the outside, by moving objects and reading which contact
 * callbacks they hear. The fixture runs a small app at one physics step per frame, and journal
 * components on the objects append a line per callback to one shared list. A test sets up objects,
 * runs frames, then takes the list and compares it, so both the callbacks and their order are
 * checked. Receivers are told in collider creation order, which makes the order in which a test
 * creates its objects part of what it expects. The landing and impact tests also check positions,
 * velocities and the stored collision details.
 */
#include "engine/physics2d/internal/physics2d_module.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

// Shared by the journal components of all objects, so that callbacks to different receivers keep
// their relative order. It outlives a single test, which is why SetUp clears it.
std::vector<std::string> journal;

// A missing collider shows up as the word "null" in the journal, so a test fails with a readable
// difference instead of a crash.
std::string NameOf(const Collider2D* c) {
  return c ? c->gameObject()->name() : "null";
}

// Writes every physics callback to the journal: "<receiver> <callback> <other object>".
class ContactJournal : public Component {
  GB_CLASS(ContactJournal, Component)
 public:
  void OnTriggerEnter2D(Collider2D* other) override { Note("TriggerEnter", NameOf(other)); }
  void OnTriggerStay2D(Collider2D* other) override { Note("TriggerStay", NameOf(other)); }
  void OnTriggerExit2D(Collider2D* other) override { Note("TriggerExit", NameOf(other)); }
  void OnCollisionEnter2D(Collision2D* c) override {
    Note("CollisionEnter", c->gameObject->name());
    // Copies the collision, because the tests look at its contact points and velocities only after
    // the frames have run. A later enter overwrites it; stays and exits leave it alone.
    lastEnter = *c;
  }
  void OnCollisionStay2D(Collision2D* c) override { Note("CollisionStay", c->gameObject->name()); }
  void OnCollisionExit2D(Collision2D* c) override { Note("CollisionExit", c->gameObject->name()); }
  Collision2D lastEnter;

 private:
  void Note(const char* what, const std::string& other) {
    journal.push_back(gameObject()->name() + " " + what + " " + other);
  }
};
GB_DEFINE_CLASS(ContactJournal) {}

using V = std::vector<std::string>;

// Each test gets a new app running a scene whose builder creates nothing, so the colliders in play
// are those the test makes.
struct Physics2DContacts : ::testing::Test {
  SceneRegistry scenes;
  // Declared after the scene registry because it is given its address: members are built in this
  // order and destroyed in reverse, so the registry outlives the app.
  testing::TestApp app{&scenes};
  void SetUp() override {
    journal.clear();
    scenes.Register("Empty", 0, [] {});
    app.dt = 0.02f;  // one physics step per frame
    app.Start();
  }
  // Hands over the lines written since the last call and empties the journal, so consecutive
  // expectations cover separate stretches of frames. Calling it without using the result discards
  // lines a test does not care about.
  V Take() {
    V j = journal;
    journal.clear();
    return j;
  }
  // The position is in world space even when a parent is given. The journal component goes on
  // before a test adds its own components, which matters when one of those destroys objects from a
  // callback.
  static SceneObject* Make(const std::string& name, Vector2 at, SceneObject* parent = nullptr) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->transform().SetPosition(Vector3(at.x, at.y, 0));
    o->AddComponent<ContactJournal>();
    return o;
  }
  // A static 2 x 2 trigger zone at the origin and a small item far to the right.
  SceneObject* Zone() {
    SceneObject* z = Make("Zone", {0, 0});
    auto* box = z->AddComponent<BoxCollider2D>();
    box->size = {2, 2};
    box->isTrigger = true;
    return z;
  }
  // At x = 5 with radius 0.25 it starts 3.75 away from the zone's edge at x = 1, so nothing
  // touches until a test moves it. The body is kinematic so that the item stays where it is put
  // instead of falling out of the zone.
  SceneObject* Item(bool withBody = true) {
    SceneObject* i = Make("Item", {5, 0});
    i->AddComponent<CircleCollider2D>()->radius = 0.25f;
    if (withBody) i->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    return i;
  }
  // Sets the transform directly and gives no velocity. The next step finds pairs from the
  // transforms as they are, so the item jumps without touching what lies between.
  static void MoveTo(SceneObject* o, Vector2 p) {
    o->transform().SetPosition(Vector3(p.x, p.y, 0));
  }
};

struct ExitCase {
  const char* name;
  // Run between two frames, while the item is resting inside the zone.
  std::function<void(SceneObject* item)> leave;
  V expected;  // the callbacks at the step where the contact ends
};

TEST_F(Physics2DContacts, TriggerEntersOnceStaysAndExitsOnceHoweverTheItemLeaves) {
  const std::vector<ExitCase> cases = {
      {"moves out",
       [](SceneObject* i) {
         // The circle's left side is then at 1.3 - 0.25 = 1.05, a gap of 0.05 to the zone. That is
         // more than kContactOffset (0.005), so the contact must end.
         MoveTo(i, {1.3f, 0});
       },
       {"Zone TriggerExit Item", "Item TriggerExit Zone"}},
      {"collider disabled",
       [](SceneObject* i) { i->GetComponent<Collider2D>()->SetEnabled(false); },
       {"Zone TriggerExit Item", "Item TriggerExit Zone"}},
      {"body not simulated",
       [](SceneObject* i) { i->GetComponent<Rigidbody2D>()->simulated = false; },
       {"Zone TriggerExit Item", "Item TriggerExit Zone"}},
      // An inactive or dying object hears nothing; the other side still does.
      {"object deactivated",
       [](SceneObject* i) { i->SetActive(false); },
       {"Zone TriggerExit Item"}},
      // Destroy waits for the end of the frame: the step before still sees the contact.
      {"object destroyed",
       [](SceneObject* i) { Destroy(i); },
       {"Zone TriggerStay Item", "Item TriggerStay Zone", "Zone TriggerExit Item"}},
      {"collider destroyed",
       [](SceneObject* i) { Destroy(i->GetComponent<Collider2D>()); },
       {"Zone TriggerStay Item", "Item TriggerStay Zone", "Zone TriggerExit Item",
        "Item TriggerExit Zone"}},
      {"object destroyed at once",
       [](SceneObject* i) { DestroyImmediate(i); },
       {"Zone TriggerExit Item"}},
  };
  // The cases share one app, so each builds its own zone and item and removes them at the end. The
  // zone is made first and therefore hears first.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<SceneObject> zone = Zone();
    Ref<SceneObject> item = Item();
    app.Frames(2);
    EXPECT_EQ(Take(), V{});
    MoveTo(item, {0.5f, 0.5f});
    app.Frames(1);
    EXPECT_EQ(Take(), (V{"Zone TriggerEnter Item", "Item TriggerEnter Zone"}));
    app.Frames(2);
    // Two frames give two rounds of stays and no second enter.
    EXPECT_EQ(Take(), (V{"Zone TriggerStay Item", "Item TriggerStay Zone", "Zone TriggerStay Item",
                         "Item TriggerStay Zone"}));
    c.leave(item);
    app.Frames(1);
    // Takes the lines after the frame, so it catches both the exits reported by the step and those
    // reported at once from inside a destroying call.
    EXPECT_EQ(Take(), c.expected);
    app.Frames(3);
    EXPECT_EQ(Take(), V{});
    Destroy(zone.get());
    // In some cases the item is already destroyed, which leaves this Ref empty. The last Take
    // drops whatever the cleanup itself reports, so it cannot leak into the next case.
    if (item) Destroy(item.get());
    app.Frames(1);
    Take();
  }
}

// Only the zone's journal component is disabled, not its collider or its object. The contact goes
// on, and the disabled component must still be called for enter, stay and exit.
TEST_F(Physics2DContacts, DisabledComponentsStillHearContacts) {
  SceneObject* zone = Zone();
  zone->GetComponent<ContactJournal>()->SetEnabled(false);
  SceneObject* item = Item();
  MoveTo(item, {0, 0});
  app.Frames(2);
  MoveTo(item, {4, 0});
  app.Frames(1);
  EXPECT_EQ(Take(), (V{"Zone TriggerEnter Item", "Item TriggerEnter Zone", "Zone TriggerStay Item",
                       "Item TriggerStay Zone", "Zone TriggerExit Item", "Item TriggerExit Zone"}));
}

TEST_F(Physics2DContacts, TriggersWorkBetweenCollidersWithoutBodiesMovedByTheirTransforms) {
  Zone();
  SceneObject* item = Item(/*withBody=*/false);
  app.Frames(1);
  // The centre is inside the zone's corner at (-1, 1). The next move puts the circle's right side
  // at -1.3 + 0.25 = -1.05, just outside, and with one step at each place no stay is reported.
  MoveTo(item, {-0.9f, 0.9f});
  app.Frames(1);
  MoveTo(item, {-1.3f, 0});
  app.Frames(1);
  EXPECT_EQ(Take(), (V{"Zone TriggerEnter Item", "Item TriggerEnter Zone", "Zone TriggerExit Item",
                       "Item TriggerExit Zone"}));
}

// The car has the body but no collider, and its child has the collider but no body. The zone is
// told once, with the bumper as the other object, while both the bumper and the car are told about
// the zone.
TEST_F(Physics2DContacts, CallbacksAlsoReachTheBodyObjectOfAChildCollider) {
  Zone();
  SceneObject* car = Make("Car", {5, 0});
  car->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  SceneObject* bumper = Make("Bumper", {5.5f, 0}, car);
  bumper->AddComponent<BoxCollider2D>()->size = {0.2f, 0.2f};
  app.Frames(1);
  // Moves only the parent. The bumper keeps its offset of 0.5 and ends up at x = 0.5, inside the
  // zone.
  MoveTo(car, {0, 0});
  app.Frames(1);
  EXPECT_EQ(Take(),
            (V{"Zone TriggerEnter Bumper", "Bumper TriggerEnter Zone", "Car TriggerEnter Zone"}));
}

// None of the colliders is a trigger. Without a dynamic body on either side a pair stays silent
// even though it overlaps, unless a kinematic body asks for full contacts.
TEST_F(Physics2DContacts, OnlyPairsWithADynamicBodyCollide) {
  struct Case {
    const char* name;
    bool bodyA, bodyB;
    RigidbodyType2D typeA, typeB;
    bool fullKinematicContacts;
    bool collides;
  };
  using T = RigidbodyType2D;
  const Case cases[] = {
      {"static colliders", false, false, T::Static, T::Static, false, false},
      {"kinematic and static", true, false, T::Kinematic, T::Static, false, false},
      {"kinematic and kinematic", true, true, T::Kinematic, T::Kinematic, false, false},
      {"full kinematic contacts", true, false, T::Kinematic, T::Static, true, true},
      {"static body and dynamic", true, true, T::Static, T::Dynamic, false, true},
      {"dynamic and static collider", false, true, T::Static, T::Dynamic, false, true},
  };
  Physics2D::gravity = Vector2::zero();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<SceneObject> a = Make("A", {0, 0});
    a->AddComponent<BoxCollider2D>();
    if (c.bodyA) {
      auto* rb = a->AddComponent<Rigidbody2D>();
      rb->bodyType = c.typeA;
      rb->useFullKinematicContacts = c.fullKinematicContacts;
    }
    // The boxes are 1 wide by default, so centres 0.9 apart overlap by 0.1 from the first step.
    // With gravity off, a dynamic B does not fall away before that step.
    Ref<SceneObject> b = Make("B", {0.9f, 0});
    b->AddComponent<BoxCollider2D>();
    if (c.bodyB) b->AddComponent<Rigidbody2D>()->bodyType = c.typeB;
    app.Frames(1);
    EXPECT_EQ(Take(), (c.collides ? V{"A CollisionEnter B", "B CollisionEnter A"} : V{}));
    Destroy(a.get());
    Destroy(b.get());
    app.Frames(1);
    Take();
  }
}

TEST_F(Physics2DContacts, ADynamicBoxLandsOnAStaticBoxAndRests) {
  SceneObject* ground = Make("Ground", {0, 0});
  ground->AddComponent<BoxCollider2D>()->size = {10, 1};  // top at y = 0.5
  SceneObject* crate = Make("Crate", {1, 3});
  crate->AddComponent<BoxCollider2D>();
  auto* rb = crate->AddComponent<Rigidbody2D>();
  app.Run(2);
  V j = Take();
  // Two enters and at least one round of stays, so the crate has both landed and remained in
  // contact.
  ASSERT_GE(j.size(), 4u);
  EXPECT_EQ(j[0], "Ground CollisionEnter Crate");
  EXPECT_EQ(j[1], "Crate CollisionEnter Ground");
  // An exit or a second enter here would mean that the resting contact flickers.
  for (std::size_t i = 2; i < j.size(); ++i)
    EXPECT_NE(j[i].find("CollisionStay"), std::string::npos) << j[i];
  EXPECT_NEAR(crate->transform().position().y, 1.0f, 1e-4f);
  // Compared exactly: a straight fall onto a level top must not cause any sideways drift.
  EXPECT_EQ(crate->transform().position().x, 1.0f);
  EXPECT_EQ(rb->velocity, Vector2::zero());

  // The crate's view: the ground below it, normals up, two corners on the ground's top.
  const Collision2D& hit = crate->GetComponent<ContactJournal>()->lastEnter;
  // In a receiver's collision, collider and rigidbody belong to the object it hit, while
  // otherCollider and otherRigidbody are its own. The ground has no body, so rigidbody is null in
  // the crate's view.
  EXPECT_EQ(hit.collider.get(), ground->GetComponent<Collider2D>());
  EXPECT_EQ(hit.otherCollider.get(), crate->GetComponent<Collider2D>());
  EXPECT_EQ(hit.rigidbody.get(), nullptr);
  EXPECT_EQ(hit.otherRigidbody.get(), rb);
  ASSERT_EQ(hit.contactCount(), 2);
  for (const auto& p : hit.contacts) {
    EXPECT_NEAR(p.normal.x, 0, 1e-6f);
    EXPECT_NEAR(p.normal.y, 1, 1e-6f);
    EXPECT_NEAR(p.point.y, 0.5f, 0.15f);  // on the crate's bottom, sunk by at most one step
    EXPECT_LT(p.separation, 0);
  }
  // Uses min and max so that the order of the two points does not matter. The crate is centred at
  // x = 1 with half width 0.5, which puts its corners at 0.5 and 1.5.
  EXPECT_NEAR(std::min(hit.contacts[0].point.x, hit.contacts[1].point.x), 0.5f, 1e-4f);
  EXPECT_NEAR(std::max(hit.contacts[0].point.x, hit.contacts[1].point.x), 1.5f, 1e-4f);
  EXPECT_GT(hit.relativeVelocity.y, 0);  // the ground comes up at the falling crate
  // The ground's view mirrors it.
  const Collision2D& seen = ground->GetComponent<ContactJournal>()->lastEnter;
  EXPECT_EQ(seen.gameObject.get(), crate);
  EXPECT_NEAR(seen.contacts[0].normal.y, -1, 1e-6f);
  // Relative velocity is the other side's minus the receiver's own, so swapping the views flips
  // its sign.
  EXPECT_FLOAT_EQ(seen.relativeVelocity.y, -hit.relativeVelocity.y);
}

TEST_F(Physics2DContacts, ABallLandsOnATiltedBoxWithOneContactAlongItsNormal) {
  SceneObject* ramp = Make("Ramp", {0, 0});
  ramp->transform().SetEulerAngles(Vector3(0, 0, 30));
  ramp->AddComponent<BoxCollider2D>()->size = {10, 1};
  SceneObject* ball = Make("Ball", {0, 2});
  ball->AddComponent<CircleCollider2D>()->radius = 0.5f;
  ball->AddComponent<Rigidbody2D>();
  app.Frames(40);
  const Collision2D& hit = ball->GetComponent<ContactJournal>()->lastEnter;
  ASSERT_EQ(hit.contactCount(), 1);
  // Turning the top face's normal (0, 1) by 30 degrees gives (-sin 30, cos 30) = (-0.5, 0.866). It
  // points from the ramp to the ball, the receiver.
  EXPECT_NEAR(hit.contacts[0].normal.x, -0.5f, 1e-4f);
  EXPECT_NEAR(hit.contacts[0].normal.y, std::sqrt(3.0f) / 2, 1e-4f);
  // Resting on (or sliding along) the slope: its centre is one radius above the top face.
  Vector2 c = ball->transform().position();
  // The dot product is the distance from the ramp's centre plane along its normal, and 0.5 is half
  // the ramp's thickness. A ball of radius 0.5 that touches the face therefore gives 0.5, wherever
  // along the slope it is.
  float heightAboveTop = Vector2::Dot(c, Vector2(-0.5f, std::sqrt(3.0f) / 2)) - 0.5f;
  EXPECT_NEAR(heightAboveTop, 0.5f, 0.01f);
}

TEST_F(Physics2DContacts, AThrownBodyStopsAgainstAKinematicBodyAndReportsIt) {
  Physics2D::gravity = Vector2::zero();
  SceneObject* log = Make("Log", {0, 3});
  log->AddComponent<CircleCollider2D>()->radius = 1;
  log->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  SceneObject* knife = Make("Knife", {0, 0});
  knife->AddComponent<BoxCollider2D>()->size = {0.2f, 1};
  auto* rb = knife->AddComponent<Rigidbody2D>();
  // The impulse changes the velocity at once, without waiting for a step. With the default mass,
  // an impulse of 20 gives a speed of 20.
  rb->AddForce({0, 20}, ForceMode2D::Impulse);
  EXPECT_EQ(rb->velocity, Vector2(0, 20));
  app.Frames(5);  // 0.4 per step: the tip passes the rim (y = 2) at the fourth
  EXPECT_EQ(Take(), (V{"Log CollisionEnter Knife", "Knife CollisionEnter Log",
                       "Log CollisionStay Knife", "Knife CollisionStay Log"}));
  EXPECT_EQ(rb->velocity, Vector2::zero());
  EXPECT_NEAR(knife->transform().position().y, 1.5f, 1e-4f);  // its tip on the log's rim
  // A kinematic body is not pushed: the knife alone is moved back out of the overlap.
  EXPECT_EQ(log->transform().position(), Vector3(0, 3, 0));
  // The collision keeps the speed from before the impact was solved: the log's 0 minus the knife's
  // 20. The body's own velocity is already zero by now.
  EXPECT_FLOAT_EQ(knife->GetComponent<ContactJournal>()->lastEnter.relativeVelocity.y, -20);
}

// A fast knife whose step would carry it through a thin stuck knife into the log behind:
// discrete, it meets both at the step's end; continuous, only the stuck knife, the first thing
// in its way.
TEST_F(Physics2DContacts, AContinuousBodyReportsOnlyTheStepsEarliestImpact) {
  for (bool continuous : {false, true}) {
    SCOPED_TRACE(continuous);
    journal.clear();
    // The second pass reuses the names, so the first pass's objects must be gone before Find can
    // be trusted to return the new ones. Exits reported here may land in the freshly cleared
    // journal, which does no harm because only enters are searched for below.
    for (auto* o : {"Log", "Stuck", "Knife"})
      if (SceneObject* old = SceneObject::Find(o)) DestroyImmediate(old);
    Physics2D::gravity = Vector2::zero();
    SceneObject* log = Make("Log", {0, 3});
    log->AddComponent<CircleCollider2D>()->radius = 1;
    SceneObject* stuck = Make("Stuck", {0, 1.8f});
    stuck->AddComponent<BoxCollider2D>()->size = {1, 0.1f};
    stuck->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    SceneObject* knife = Make("Knife", {0, 0.5f});
    knife->AddComponent<BoxCollider2D>()->size = {0.2f, 1};
    auto* rb = knife->AddComponent<Rigidbody2D>();
    if (continuous) rb->collisionDetectionMode = CollisionDetectionMode2D::Continuous;
    app.Frames(1);
    // The stuck knife covers y from 1.75 to 1.85 and the log's rim is at 2.0. At the end of a
    // discrete step the knife spans 1.0 to 2.0, so it overlaps the first and just reaches the
    // second.
    rb->velocity = {0, 50};  // 1 unit a step: from a tip at 1.0 to 2.0, past the stuck knife
    app.Frames(1);
    V heard = Take();
    auto met = [&](const char* other) {
      return std::find(heard.begin(), heard.end(), std::string("Knife CollisionEnter ") + other) !=
             heard.end();
    };
    EXPECT_TRUE(met("Stuck"));
    EXPECT_EQ(met("Log"), !continuous);
    if (continuous) {
      // Stopped with its tip at the stuck knife's lower face.
      EXPECT_NEAR(knife->transform().position().y + 0.5f, 1.75f, 0.005f);
      EXPECT_EQ(rb->velocity, Vector2::zero());
    }
  }
}

TEST_F(Physics2DContacts, EqualDynamicBodiesMeetAndStopWithoutBouncing) {
  Physics2D::gravity = Vector2::zero();
  SceneObject* a = Make("A", {-2, 0});
  a->AddComponent<BoxCollider2D>();
  auto* ra = a->AddComponent<Rigidbody2D>();
  ra->velocity = {5, 0};
  SceneObject* b = Make("B", {2, 0});
  b->AddComponent<BoxCollider2D>();
  auto* rb = b->AddComponent<Rigidbody2D>();
  rb->velocity = {-5, 0};
  // The facing sides start 3 apart and close by 0.2 a step, so they meet after about 15 steps and
  // the rest show that they stay at rest. Equal masses and opposite speeds cancel out, and the
  // midpoint stays at 0.
  app.Frames(30);
  EXPECT_NEAR(ra->velocity.x, 0, 1e-5f);
  EXPECT_NEAR(rb->velocity.x, 0, 1e-5f);
  EXPECT_NEAR(b->transform().position().x - a->transform().position().x, 1, 1e-4f);
  EXPECT_NEAR(a->transform().position().x + b->transform().position().x, 0, 1e-4f);
}

TEST_F(Physics2DContacts, CollidersAddedAtRunTimeTakePartFromTheNextStep) {
  Zone();
  SceneObject* item = Make("Item", {0.5f, 0});
  app.Frames(1);
  auto* circle = item->AddComponent<CircleCollider2D>();
  // The query answers from the contacts of the last step, not from the current shapes, so a
  // collider added since then touches nothing yet although it overlaps the zone.
  EXPECT_FALSE(circle->IsTouching(app.engine().Find("Zone")->GetComponent<Collider2D>()));
  EXPECT_EQ(Take(), V{});
  app.Frames(1);
  EXPECT_EQ(Take(), (V{"Zone TriggerEnter Item", "Item TriggerEnter Zone"}));
  EXPECT_TRUE(circle->IsTouching(app.engine().Find("Zone")->GetComponent<Collider2D>()));
  EXPECT_TRUE(circle->IsTouchingLayers(1 << 0));
  EXPECT_FALSE(circle->IsTouchingLayers(1 << 8));
  // Only the collider dies, not its object, so the item still hears its own exit. Both exits
  // arrive inside this call, before another frame runs.
  DestroyImmediate(circle);
  EXPECT_EQ(Take(), (V{"Zone TriggerExit Item", "Item TriggerExit Zone"}));
  app.Frames(2);
  EXPECT_EQ(Take(), V{});
}

// A layer number outside 0..31 is in no mask, as for the queries.
TEST_F(Physics2DContacts, IsTouchingLayersIgnoresLayersOutsideTheMaskRange) {
  Zone()->SetLayer(40);
  Item()->transform().SetPosition(Vector3(0.5f, 0, 0));
  app.Frames(1);
  auto* item = app.engine().Find("Item")->GetComponent<Collider2D>();
  EXPECT_TRUE(item->IsTouching(app.engine().Find("Zone")->GetComponent<Collider2D>()));
  EXPECT_FALSE(item->IsTouchingLayers(~0));
  // Layer 40 is 32 + 8, so a shift that wraps at 32 would wrongly match bit 8. The check above
  // with all bits set covers the mask that matches every valid layer.
  EXPECT_FALSE(item->IsTouchingLayers(1 << 8));
}

TEST_F(Physics2DContacts, ClonesTakePartLikeTheirOriginals) {
  SceneObject* zone = Zone();
  // Keeps the original out of the contacts, so the item can only meet the copy. The copy starts
  // inactive too and has to be switched on.
  zone->SetActive(false);
  SceneObject* item = Item();
  MoveTo(item, {0, 0});
  app.Frames(1);
  SceneObject* copy = Instantiate(zone);
  copy->SetActive(true);
  app.Frames(1);
  // The copy's collider is newer than the item's, so the item hears first.
  EXPECT_EQ(Take(), (V{"Item TriggerEnter Zone(Clone)", "Zone(Clone) TriggerEnter Item"}));
}

TEST_F(Physics2DContacts, SwitchingIsTriggerEndsOneKindOfContactAndStartsTheOther) {
  Physics2D::gravity = Vector2::zero();
  SceneObject* zone = Zone();
  SceneObject* ball = Make("Ball", {0, 0});
  ball->AddComponent<CircleCollider2D>()->radius = 0.25f;
  ball->AddComponent<Rigidbody2D>();
  app.Frames(1);
  EXPECT_EQ(Take(), (V{"Zone TriggerEnter Ball", "Ball TriggerEnter Zone"}));
  // Turns the zone into a solid static collider. As the ball's body is dynamic, the same overlap
  // now counts as a collision, and the old trigger contact is closed before the new one opens in
  // the same step.
  zone->GetComponent<BoxCollider2D>()->isTrigger = false;
  app.Frames(1);
  EXPECT_EQ(Take(), (V{"Zone TriggerExit Ball", "Ball TriggerExit Zone", "Zone CollisionEnter Ball",
                       "Ball CollisionEnter Zone"}));
}

TEST_F(Physics2DContacts, IgnoredLayerPairsMakeNoContacts) {
  SceneObject* zone = Zone();
  zone->SetLayer(8);
  SceneObject* item = Item();
  item->SetLayer(9);
  MoveTo(item, {0, 0});
  // The setting is symmetric: it is made as (8, 9), read as (9, 8) and undone as (9, 8). Once it
  // is undone, the existing overlap is reported as an ordinary enter at the next step.
  Physics2D::IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
  app.Frames(2);
  EXPECT_EQ(Take(), V{});
  Physics2D::IgnoreLayerCollision(9, 8, false);
  app.Frames(1);
  EXPECT_EQ(Take(), (V{"Zone TriggerEnter Item", "Item TriggerEnter Zone"}));
}

TEST_F(Physics2DContacts, ExitsComeBeforeEntersWithinAStep) {
  SceneObject* left = Make("Left", {-3, 0});
  auto* lbox = left->AddComponent<BoxCollider2D>();
  lbox->size = {2, 2};
  lbox->isTrigger = true;
  SceneObject* right = Make("Right", {3, 0});
  auto* rbox = right->AddComponent<BoxCollider2D>();
  rbox->size = {2, 2};
  rbox->isTrigger = true;
  SceneObject* item = Item();
  MoveTo(item, {3, 0});  // in Right, created after both zones
  app.Frames(1);
  Take();
  // Goes from one zone to the other between two steps. Left was created first, so creation order
  // alone would put its enter ahead of Right's exit; the expected order shows that exits come
  // first.
  MoveTo(item, {-3, 0});
  app.Frames(1);
  EXPECT_EQ(Take(), (V{"Right TriggerExit Item", "Item TriggerExit Right", "Left TriggerEnter Item",
                       "Item TriggerEnter Left"}));
}

// Eats whatever enters its trigger.
class Eater : public Component {
  GB_CLASS(Eater, Component)
 public:
  // Destroys the other object while the step is still delivering its events, so the remaining
  // events of that step may refer to something that is gone.
  void OnTriggerEnter2D(Collider2D* other) override { DestroyImmediate(other->gameObject()); }
};
GB_DEFINE_CLASS(Eater) {}

TEST_F(Physics2DContacts, DestroyingAnObjectInACallbackEndsItsOtherContactsAtOnce) {
  // The zone's journal component was added before the eater, so the enter is written down before
  // the item is destroyed.
  Zone()->AddComponent<Eater>();
  SceneObject* other = Make("Other", {0, 5});
  auto* obox = other->AddComponent<BoxCollider2D>();
  obox->isTrigger = true;
  SceneObject* item = Item();
  Ref<SceneObject> watched = item;
  // The circle spans y from 0.65 to 1.15. It overlaps the zone, which ends at 1, and the other
  // trigger, which starts at 1, so one step finds both contacts.
  MoveTo(item, {0, 0.9f});
  MoveTo(other, {0, 1.5f});
  app.Frames(1);
  EXPECT_FALSE(watched);
  // The zone saw the item enter and leave; the other trigger, whose enter was not told yet,
  // hears nothing of the item.
  EXPECT_EQ(Take(), (V{"Zone TriggerEnter Item", "Zone TriggerExit Item"}));
  // A further step must not report a late exit for the destroyed item.
  app.Frames(1);
  EXPECT_EQ(Take(), V{});
}

}  // namespace
}  // namespace gb
