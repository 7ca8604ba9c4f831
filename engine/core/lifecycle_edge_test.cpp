/*
 * Puts scene objects through awkward moments of their life: hooks that remove, move, copy or
 * create objects while a wake, a teardown or a scene load is still under way. Hooked components
 * append a line per hook to the shared notes and then run an action supplied by the test, which
 * disturbs the pass in progress. Tests start a TestApp over a SceneRegistry, set off the situation
 * and compare the notes in exact order through Take, which also empties them. Scene loads are
 * deferred, so a frame has to run after LoadScene before its effects can be checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

// Global because hooks and scene builders hold no pointer to the fixture. SetUp empties it, so a
// test does not see lines from the one before.
std::vector<std::string> notes;

// Notes its hooks as "<object>.<label> <hook>"; each hook can run an action first.
class Hooked : public Component {
  GB_CLASS(Hooked, Component)
 public:
  void Awake() override { Hook("Awake", onAwake); }
  void OnEnable() override { Hook("OnEnable", onEnable); }
  void OnDisable() override { Hook("OnDisable", onDisable); }
  void OnDestroy() override { Hook("OnDestroy", onDestroy); }
  std::string label;
  std::function<void(Hooked*)> onAwake, onEnable, onDisable, onDestroy;
  // Filled in by an onAwake action, to tell a handle taken after copying from one that was copied.
  Ref<SceneObject> seen;

 private:
  void Hook(const char* what, const std::function<void(Hooked*)>& action) {
    // The line is written before the action runs, so a component that removes itself in Awake
    // still leaves "X.1 Awake" followed by "X.1 OnDestroy".
    notes.push_back(gameObject()->name() + "." + label + " " + what);
    // Comes last because the action may destroy this component; no member is touched after it.
    if (action) action(this);
  }
};
GB_DEFINE_CLASS(Hooked) {}

class Looper : public Component {
  GB_CLASS(Looper, Component)
 public:
  Sequence Loop() {
    // Never finishes by itself, so it ends only when something stops it.
    for (;;) co_await NextFrame{};
  }
  // Runs the endless loop on the other component and waits for it here. The handle is kept in a
  // field so that a test can stop the child through it, and the note appears only once the wait is
  // over.
  Sequence WaitFor(Looper* other) {
    child = other->StartCoroutine(other->Loop());
    co_await child;
    notes.push_back("parent goes on");
  }
  SequenceHandle child;
};
GB_DEFINE_CLASS(Looper) {}

class FailsToCopy : public Component {
  GB_CLASS(FailsToCopy, Component)
 public:
  FailsToCopy() = default;
  // The base part is already copied when this throws, so unwinding runs the destructor of
  // Component on a half-made copy.
  FailsToCopy(const FailsToCopy& other) : Component(other) {
    throw std::runtime_error("cannot copy");
  }
};
GB_DEFINE_CLASS(FailsToCopy) {}

Hooked* Add(SceneObject* o, std::string label) {
  auto* h = o->AddComponent<Hooked>();
  // Once the app runs, a component wakes inside AddComponent, before its label or actions are set.
  // In a scene builder waking waits until the builder is done, so there the Awake notes do carry
  // the label.
  h->label = std::move(label);
  return h;
}

using V = std::vector<std::string>;

struct EdgeFixture : ::testing::Test {
  SceneRegistry scenes;
  void SetUp() override {
    notes.clear();
    // Build index 0 is the scene that Start opens, so these tests begin without objects.
    scenes.Register("Empty", 0, [] {});
  }
  std::vector<std::string> Take() {
    auto n = notes;
    notes.clear();
    return n;
  }
  bool Has(const std::string& note) const {
    return std::find(notes.begin(), notes.end(), note) != notes.end();
  }
};

TEST_F(EdgeFixture, AChildMovedUnderAWokenRootDuringTheWakePassStillWakes) {
  scenes.Register("Moves", 1, [] {
    SceneObject* a = SceneObject::Create("A");
    Add(a, "a");
    SceneObject* b = SceneObject::Create("B");
    SceneObject* c = SceneObject::Create("C", b);
    Add(c, "c");
    // A has already woken when B's Awake moves C from B to A. C is then no longer below the object
    // being woken, and the pass has left A behind, yet C must still wake exactly once; it does so
    // last.
    Add(b, "b")->onAwake = [a, c](Hooked*) { c->SetParent(a); };
  });
  testing::TestApp app(&scenes);
  app.Start();
  SceneManager::LoadScene("Moves");
  app.Frames(1);
  EXPECT_EQ(Take(), (V{"A.a Awake", "A.a OnEnable", "B.b Awake", "B.b OnEnable", "C.c Awake",
                       "C.c OnEnable"}));
}

TEST_F(EdgeFixture, AnObjectKeptWhileItsSceneIsBuiltWakes) {
  scenes.Register("Keeps", 1, [] {
    SceneObject* music = SceneObject::Create("Music");
    Add(music, "m");
    // Called while the builder still runs, so Music leaves the ordinary scene objects before it
    // has woken. It must still get its Awake and OnEnable.
    DontDestroyOnLoad(music);
  });
  testing::TestApp app(&scenes);
  app.Start();
  SceneManager::LoadScene("Keeps");
  app.Frames(1);
  EXPECT_EQ(Take(), (V{"Music.m Awake", "Music.m OnEnable"}));
}

// A component that removes itself (or a sibling before it) from a hook must not make the
// engine skip the next component of the object.
TEST_F(EdgeFixture, RemovingAComponentInsideAHookSkipsNoSibling) {
  struct Case {
    const char* name;
    const char* hook;  // where the first component removes itself
    std::function<void(testing::TestApp&, SceneObject*)> trigger;
    V expected;
  };
  // A component that removes itself in Awake never reaches OnEnable, so it gets OnDestroy without
  // OnDisable. In the other two cases its OnDestroy comes in the middle of the disable pass, ahead
  // of "X.2 OnDisable".
  std::vector<Case> cases = {
      {"wake", "Awake", [](testing::TestApp&, SceneObject*) {},
       V{"X.1 Awake", "X.1 OnDestroy", "X.2 Awake", "X.2 OnEnable"}},
      {"deactivate", "OnDisable", [](testing::TestApp&, SceneObject* x) { x->SetActive(false); },
       V{"X.1 OnDisable", "X.1 OnDestroy", "X.2 OnDisable"}},
      {"destroy", "OnDisable", [](testing::TestApp&, SceneObject* x) { DestroyImmediate(x); },
       V{"X.1 OnDisable", "X.1 OnDestroy", "X.2 OnDisable", "X.2 OnDestroy"}},
  };
  for (auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    notes.clear();
    SceneRegistry reg;
    std::string hook = tc.hook;
    reg.Register("S", 0, [hook] {
      SceneObject* x = SceneObject::Create("X");
      Hooked* first = Add(x, "1");
      auto removeSelf = [](Hooked* h) { DestroyImmediate(h); };
      if (hook == "Awake")
        first->onAwake = removeSelf;
      else
        first->onDisable = removeSelf;
      Add(x, "2");
    });
    testing::TestApp app(&reg);
    app.Start();
    // For "Awake" the removal has already happened during Start, so those notes are the result.
    // The other cases drop the wake notes first and then set off the hook.
    if (hook != "Awake") {
      notes.clear();
      tc.trigger(app, app.engine().Find("X"));
    }
    EXPECT_EQ(Take(), tc.expected);
    // Further frames let the removed components be freed, so that a pointer the engine still held
    // to one could show itself.
    app.Frames(2);
  }
}

TEST_F(EdgeFixture, AnObjectMadeUnderADyingParentIsLeftAtTheRoot) {
  testing::TestApp app(&scenes);
  app.Start();
  SceneObject* x = SceneObject::Create("X");
  SceneObject* other = SceneObject::Create("Other");
  Ref<SceneObject> spark, clone;
  Hooked* h = Add(x, "x");
  // OnDisable comes before OnDestroy, so this tries the dying parent one step earlier than Spark
  // does. Both new objects must end up as roots instead of hanging below X.
  h->onDisable = [&](Hooked* self) { clone = Instantiate(other, self->gameObject()); };
  h->onDestroy = [&](Hooked* self) {
    spark = SceneObject::Create("Spark", self->gameObject());
    // Moving an existing object under the dying one is refused with a log line, and Other stays a
    // root.
    other->SetParent(self->gameObject());
  };
  DestroyImmediate(x);
  app.Frames(2);  // the dead parent's memory is gone by now
  ASSERT_TRUE(spark);
  ASSERT_TRUE(clone);
  EXPECT_EQ(spark->parent(), nullptr);
  EXPECT_EQ(spark->GetPath(), "Spark");
  EXPECT_EQ(clone->parent(), nullptr);
  EXPECT_EQ(other->parent(), nullptr);
  EXPECT_TRUE(app.Logged("Cannot make 'Other' a child of 'X' while it is being destroyed"));
}

TEST_F(EdgeFixture, ObjectsMadeWhileASceneIsTornDownGoWithIt) {
  static Ref<SceneObject> spawned;
  spawned = nullptr;
  scenes.Register("Spawns", 1, [] {
    Add(SceneObject::Create("X"), "x")->onDestroy = [](Hooked*) {
      // Made while its scene is already being torn down. It has to go with that scene, which is
      // why the handle reads empty and the object count is 0 once "Empty" is active.
      spawned = SceneObject::Create("Leftover");
      Add(spawned, "l");
    };
  });
  testing::TestApp app(&scenes);
  app.Start();
  SceneManager::LoadScene("Spawns");
  app.Frames(1);
  SceneManager::LoadScene("Empty");
  app.Frames(2);
  SceneObject* left = spawned.get();
  EXPECT_EQ(left, nullptr);
  if (left) DontDestroyOnLoad(left);  // would reach the freed scene
  EXPECT_EQ(app.engine().objectCount(), 0u);
}

TEST_F(EdgeFixture, ACopyMadeUnderItsOriginalCopiesTheOriginalOnly) {
  testing::TestApp app(&scenes);
  app.Start();
  SceneObject* a = SceneObject::Create("A");
  SceneObject::Create("B", a);
  // The copy becomes a child of the very object being copied and must not be copied into itself. A
  // ends up with two children, B and the copy, while the copy has only its own B.
  SceneObject* copy = Instantiate(a, a);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), a);
  EXPECT_EQ(a->childCount(), 2);
  EXPECT_EQ(copy->childCount(), 1);
  EXPECT_NE(copy->FindChild("B"), nullptr);
}

TEST_F(EdgeFixture, HandlesTakenInACopysWakeAreNotRemapped) {
  static Ref<SceneObject> original;
  testing::TestApp app(&scenes);
  app.Start();
  SceneObject* a = SceneObject::Create("A");
  original = a;
  // The original woke inside Add, so this action first runs in the copy, which received it along
  // with the other members. Cloning redirects handles that were copied, but this one is taken
  // afterwards and must go on pointing at the original.
  Add(a, "a")->onAwake = [](Hooked* h) { h->seen = original; };
  SceneObject* copy = Instantiate(a);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Hooked>()->seen.get(), a);
  original = nullptr;
}

// However the child ends, a parent waiting for it goes on.
TEST_F(EdgeFixture, AParentGoesOnWhenItsChildIsStopped) {
  struct Case {
    const char* name;
    std::function<void(Looper* parent, Looper* child)> end;
  };
  std::vector<Case> cases = {
      {"by handle", [](Looper* p, Looper* c) { c->StopCoroutine(p->child); }},
      {"all", [](Looper*, Looper* c) { c->StopAllCoroutines(); }},
      {"deactivated", [](Looper*, Looper* c) { c->gameObject()->SetActive(false); }},
      {"destroyed", [](Looper*, Looper* c) { DestroyImmediate(c->gameObject()); }},
  };
  for (auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    notes.clear();
    testing::TestApp app(&scenes);
    app.Start();
    auto* parent = SceneObject::Create("P")->AddComponent<Looper>();
    auto* child = SceneObject::Create("C")->AddComponent<Looper>();
    // The first segment runs at once, so the parent's child handle is already set when a case uses
    // it below.
    parent->StartCoroutine(parent->WaitFor(child));
    // Silence over three frames shows that the parent is really waiting before the child is ended.
    app.Frames(3);
    EXPECT_TRUE(notes.empty());
    tc.end(parent, child);
    app.Frames(2);
    EXPECT_EQ(Take(), V{"parent goes on"});
    EXPECT_EQ(app.engine().sequences().runningCount(), 0u);
  }
}

TEST_F(EdgeFixture, AKeptObjectSwitchedOffByASceneBuilderIsDisabled) {
  // The builder runs while the load is under way and finds Kept because it was carried over from
  // the old scene.
  scenes.Register("SwitchesOff", 1, [] { SceneObject::Find("Kept")->SetActive(false); });
  testing::TestApp app(&scenes);
  app.Start();
  SceneObject* kept = SceneObject::Create("Kept");
  Add(kept, "k");
  auto* looper = kept->AddComponent<Looper>();
  looper->StartCoroutine(looper->Loop());
  DontDestroyOnLoad(kept);
  notes.clear();
  SceneManager::LoadScene("SwitchesOff");
  app.Frames(1);
  // Switching off inside a builder must still send OnDisable and stop the running loop. Switching
  // on again later gives OnEnable without a second Awake.
  EXPECT_EQ(Take(), V{"Kept.k OnDisable"});
  EXPECT_EQ(app.engine().sequences().runningCount(), 0u);
  kept->SetActive(true);
  EXPECT_EQ(Take(), V{"Kept.k OnEnable"});
}

TEST_F(EdgeFixture, ACopyThatFailsLeavesNothingBehindAndWakingWorks) {
  testing::TestApp app(&scenes);
  app.Start();
  SceneObject* a = SceneObject::Create("A");
  // The component that fails sits on the child, so the error arises below the root of the copy.
  SceneObject::Create("B", a)->AddComponent<FailsToCopy>();
  std::size_t before = app.engine().objectCount();
  EXPECT_THROW(Instantiate(a), std::runtime_error);
  app.Frames(1);
  EXPECT_EQ(app.engine().objectCount(), before);
  EXPECT_EQ(SceneObject::Find("A(Clone)"), nullptr);
  // A failed copy must not leave waking held back: this object wakes at once. Its label is empty
  // because Add was not used.
  SceneObject::Create("Later")->AddComponent<Hooked>();
  EXPECT_EQ(Take(), (V{"Later. Awake", "Later. OnEnable"}));
}

}  // namespace
}  // namespace gb
