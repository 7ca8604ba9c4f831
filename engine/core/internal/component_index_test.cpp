// The frame's lists by hook and the index of components by class: they must give what a walk
// of the scene gives, in the same order, while objects come, go, move and switch on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/internal/engine.h"
#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

std::vector<std::string> journal;

class Walker : public Component {
  GB_CLASS(Walker, Component)
 public:
  void Update() override {
    journal.push_back(name() + " Update");
    if (victim) Destroy(victim.get());
    if (spawn) {
      spawn = false;
      SceneObject::Create(name() + "'s child")->AddComponent<Walker>();
    }
    if (wake) wake->SetEnabled(true);
  }
  Ref<SceneObject> victim;
  Ref<Component> wake;
  bool spawn = false;
};
GB_DEFINE_CLASS(Walker) {}

class Idle : public Component {
  GB_CLASS(Idle, Component)
 public:
  void LateUpdate() override { journal.push_back(name() + " LateUpdate"); }
};
GB_DEFINE_CLASS(Idle) {}

// Derived without a class of its own: it answers with Walker's class info.
struct Stepper : Walker {
  void FixedUpdate() override { journal.push_back(name() + " FixedUpdate"); }
  void Update() override { journal.push_back(name() + " Update (stepper)"); }
};

class Marker : public Component {
  GB_CLASS(Marker, Component)
};
GB_DEFINE_CLASS(Marker) {}

class SubMarker : public Marker {
  GB_CLASS(SubMarker, Marker)
};
GB_DEFINE_CLASS(SubMarker) {}

// Never asked for before the test that asks for it mid-run.
class LateAsked : public Component {
  GB_CLASS(LateAsked, Component)
};
GB_DEFINE_CLASS(LateAsked) {}

static_assert(detail::FrameHooksOf<Walker>() == kHookUpdate);
static_assert(detail::FrameHooksOf<Idle>() == kHookLateUpdate);
static_assert(detail::FrameHooksOf<Marker>() == 0);

TEST(FrameHooks, OnlyWhatHasAHookIsCalledInTheOrderTheComponentsWereMade) {
  testing::TestApp app;
  app.Start();
  auto* a = SceneObject::Create("A")->AddComponent<Walker>();
  SceneObject::Create("I")->AddComponent<Idle>();
  SceneObject::Create("S")->AddComponent<Stepper>();
  auto* b = SceneObject::Create("B")->AddComponent<Walker>();
  auto* c = SceneObject::Create("C")->AddComponent<Walker>();
  app.Frames(1);  // they start
  b->SetEnabled(false);
  journal.clear();
  // A switches B back on before B's turn, destroys C at the end of the frame, makes one more.
  a->wake = b;
  a->victim = c->gameObject();
  a->spawn = true;
  app.engine().Frame(0.02f);
  EXPECT_EQ(journal, (std::vector<std::string>{"S FixedUpdate", "A Update", "S Update (stepper)",
                                               "B Update", "C Update", "I LateUpdate"}));
  journal.clear();
  app.engine().Frame(0.02f);
  // C is gone; the new one has started and comes last.
  EXPECT_EQ(journal, (std::vector<std::string>{"S FixedUpdate", "A Update", "S Update (stepper)",
                                               "B Update", "A's child Update", "I LateUpdate"}));
}

// What the walk of the loaded scenes finds, as FindObjectsOfType found it before the index.
std::vector<Marker*> Walked(bool includeInactive) {
  return detail::AllOfType<Marker>(
      [](const auto& visit, bool inactive) { ForEachObject(visit, inactive); }, includeInactive);
}

TEST(ComponentIndex, FindsWhatTheWalkFindsInTheSameOrder) {
  testing::TestApp app;
  app.Start();
  // Two roots with children, a kept root, markers on several levels, two on one object.
  auto* r1 = SceneObject::Create("R1");
  auto* r2 = SceneObject::Create("R2");
  auto* kept = SceneObject::Create("Kept");
  DontDestroyOnLoad(kept);
  kept->AddComponent<Marker>();
  auto* x = SceneObject::Create("X", r2);
  x->AddComponent<SubMarker>();
  x->AddComponent<Marker>();
  auto* y = SceneObject::Create("Y", r1);
  y->AddComponent<Marker>();
  auto* z = SceneObject::Create("Z", y);
  z->AddComponent<SubMarker>();
  r1->AddComponent<Marker>();
  Marker* doomed = SceneObject::Create("Doomed", r2)->AddComponent<Marker>();

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  std::vector<Step> steps = {
      {"as built", [] {}},
      {"sibling order", [&] { r2->SetSiblingIndex(0); }},
      {"deactivated parent", [&] { y->SetActive(false); }},
      {"moved under an inactive parent", [&] { x->SetParent(y); }},
      {"reactivated", [&] { y->SetActive(true); }},
      {"moved to the root", [&] { z->SetParent(nullptr); }},
      {"component removed", [&] { DestroyImmediate(x->GetComponent<SubMarker>()); }},
      {"object destroyed", [&] { DestroyImmediate(doomed->gameObject()); }},
      {"deactivated root", [&] { r1->SetActive(false); }},
      {"destroyed at the end of the frame",
       [&] {
         Destroy(r2);
         app.Frames(1);
       }},
  };
  for (const Step& step : steps) {
    step.change();
    for (bool inactive : {false, true}) {
      SCOPED_TRACE(std::string(step.what) + (inactive ? ", inactive too" : ""));
      EXPECT_EQ(FindObjectsOfType<Marker>(inactive), Walked(inactive));
      EXPECT_EQ(app.engine().FindObjectsOfType<Marker>(inactive), Walked(inactive));
      Marker* first = Walked(inactive).empty() ? nullptr : Walked(inactive).front();
      EXPECT_EQ(FindObjectOfType<Marker>(inactive), first);
    }
  }
  // Sub-classes are found by their own class too.
  EXPECT_EQ(FindObjectsOfType<SubMarker>().size(), 1u);
}

TEST(ComponentIndex, AClassFirstAskedForMidRunFindsWhatWasMadeBefore) {
  testing::TestApp app;
  app.Start();
  auto* a = SceneObject::Create("A");
  a->AddComponent<LateAsked>();
  auto* off = SceneObject::Create("Off");
  off->AddComponent<LateAsked>();
  off->SetActive(false);
  EXPECT_EQ(FindObjectsOfType<LateAsked>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<LateAsked>(true).size(), 2u);
  // The next app run indexes the class from its first component on.
  app.Restart();
  app.Frames(1);
  EXPECT_TRUE(FindObjectsOfType<LateAsked>(true).empty());
  SceneObject::Create("B")->AddComponent<LateAsked>();
  EXPECT_EQ(FindObjectsOfType<LateAsked>().size(), 1u);
}

TEST(ComponentCast, TestsByClassInfoAndFallsBackForOtherTypes) {
  testing::TestApp app;
  app.Start();
  auto* o = SceneObject::Create("O");
  Component* walker = o->AddComponent<Walker>();
  Component* stepper = o->AddComponent<Stepper>();
  Component* sub = o->AddComponent<SubMarker>();
  EXPECT_EQ(ComponentCast<Walker>(walker), walker);
  EXPECT_EQ(ComponentCast<Walker>(stepper), stepper);   // through its base's class info
  EXPECT_EQ(ComponentCast<Stepper>(stepper), stepper);  // no class info of its own: dynamic
  EXPECT_EQ(ComponentCast<Stepper>(walker), nullptr);
  EXPECT_EQ(ComponentCast<Marker>(sub), sub);
  EXPECT_EQ(ComponentCast<SubMarker>(walker), nullptr);
  EXPECT_EQ(ComponentCast<Marker>(static_cast<Component*>(nullptr)), nullptr);
  EXPECT_EQ(o->GetComponent<Marker>(), sub);
  EXPECT_EQ(o->GetComponents<Walker>().size(), 2u);
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {

TEST(SceneRoots, TakingRootsOutKeepsTheOrderOfTheRest) {
  testing::TestApp app;
  app.Start();
  std::vector<SceneObject*> roots;
  for (int i = 0; i < 100; ++i) roots.push_back(SceneObject::Create("R" + std::to_string(i)));
  // Out by destruction, by parenting and by being kept; every third one stays.
  for (int i = 0; i < 100; ++i) {
    if (i % 3 == 0) continue;
    if (i % 3 == 1) DestroyImmediate(roots[i]);
    if (i % 3 == 2) roots[i]->SetParent(roots[i - 2]);
  }
  std::vector<SceneObject*> expected;
  for (int i = 0; i < 100; i += 3) expected.push_back(roots[i]);
  EXPECT_EQ(app.engine().activeSceneData()->GetRootGameObjects(), expected);
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(expected[i]->GetSiblingIndex(), static_cast<int>(i));
  // Moving one and taking another out after that.
  expected.back()->SetSiblingIndex(0);
  DontDestroyOnLoad(expected[5]);
  std::vector<SceneObject*> now = {expected.back()};
  for (std::size_t i = 0; i + 1 < expected.size(); ++i)
    if (i != 5) now.push_back(expected[i]);
  EXPECT_EQ(app.engine().activeSceneData()->GetRootGameObjects(), now);
  EXPECT_EQ(SceneObject::Find("/R99"), expected.back());
  EXPECT_EQ(now[7]->GetSiblingIndex(), 7);
}

}  // namespace
}  // namespace gb
