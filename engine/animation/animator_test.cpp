/*
 * Runs the animator inside a small test app and checks states, fired events and driven values at
 * exact frame times. A test builds a controller, calls Start, which loads a scene that hands the
 * controller to the animator of "Actor", then runs frames and looks at the result. Clip events
 * reach EventReceiver, which writes them to the shared journal with the game time; Tint and Group
 * receive the colour and float curves. The controller must be set before Start, because the scene
 * reads it while loading. Start itself plays one frame, so the expected times count from there.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/animation/color_target.h"
#include "engine/animation/float_property_target.h"
#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

// Frame time a power of two, so that key and event times fall on exact frames.
constexpr float kDt = 1.0f / 16.0f;

// Lives outside the fixture because the receiver component has no link to the running test. It
// outlasts each app, so it has to be cleared between tests and between cases.
std::vector<std::string> journal;

// Receives animation events and writes them to the journal with the game time.
class EventReceiver : public Component {
  GB_CLASS(EventReceiver, Component)
 public:
  void Hit() { Note("Hit"); }
  void A() { Note("A"); }
  void B() { Note("B"); }
  void C() { Note("C"); }
  void D() { Note("D"); }
  void Count(int n) { Note("Count " + std::to_string(n)); }
  void Say(std::string s) { Note("Say " + s); }
  void MenuOpened() { Note("MenuOpened"); }
  void MenuClosed() {
    Note("MenuClosed");
    // Switches the object off from inside an event, while the animator is still in the step that
    // fired it. The note is written first, so the journal has the entry even though the animator's
    // state is reset.
    gameObject()->SetActive(false);
  }

 private:
  void Note(const std::string& what) {
    // Game time goes first, then a space. The tests that care only about order cut the line at
    // that first space.
    journal.push_back(FloatToString(Time::time()) + " " + what);
  }
};
// The strings are the names that clips give in Event, so a method renamed here has to be renamed
// in the clips too.
GB_DEFINE_CLASS(EventReceiver) {
  m.Method("Hit", &EventReceiver::Hit);
  m.Method("A", &EventReceiver::A);
  m.Method("B", &EventReceiver::B);
  m.Method("C", &EventReceiver::C);
  m.Method("D", &EventReceiver::D);
  m.Method("Count", &EventReceiver::Count);
  m.Method("Say", &EventReceiver::Say);
  m.Method("MenuOpened", &EventReceiver::MenuOpened);
  m.Method("MenuClosed", &EventReceiver::MenuClosed);
}

// Stands in for a picture whose tint clips drive.
class Tint : public Component, public IColorTarget {
  GB_CLASS(Tint, Component)
 public:
  // Starting from white lets a test see that an alpha curve leaves the red channel at 1.
  Color color = Color::white();
  Color GetAnimColor() const override { return color; }
  void SetAnimColor(const Color& c) override { color = c; }
};
GB_DEFINE_CLASS(Tint) {}

// Stands in for a canvas group's alpha.
class Group : public Component, public IFloatPropertyTarget {
  GB_CLASS(Group, Component)
 public:
  float alpha = 1;
  bool GetAnimFloat(std::string_view p, float& v) const override {
    // False says that the component has no such property, and v is then left untouched.
    if (p != "alpha") return false;
    v = alpha;
    return true;
  }
  bool SetAnimFloat(std::string_view p, float v) override {
    if (p != "alpha") return false;
    alpha = v;
    return true;
  }
};
GB_DEFINE_CLASS(Group) {}

// Holds the scene registry, the controller under test and the running app. The scene callback
// captures this and reads controller when the scene loads, so a test can set another controller
// and call Start again to get a new app with a new actor.
struct AnimatorFixture : ::testing::Test {
  SceneRegistry scenes;
  // Set by each test before the app starts: the controller of "Actor".
  std::shared_ptr<AnimatorController> controller;
  std::unique_ptr<testing::TestApp> app;

  void SetUp() override {
    journal.clear();
    scenes.Register("Stage", 0, [this] {
      auto* actor = SceneObject::Create("Actor");
      actor->AddComponent<EventReceiver>();
      actor->AddComponent<Tint>();
      actor->AddComponent<Group>();
      SceneObject::Create("Child", actor);
      actor->AddComponent<Animator>()->controller = controller;
    });
  }
  // Loads the scene with a first frame of firstDt, then goes back to kDt for later frames. On
  // return the animator has already advanced by firstDt: after a plain Start a state entered at 0
  // stands at 0.0625 s.
  void Start(float firstDt = kDt) {
    app = std::make_unique<testing::TestApp>(&scenes);
    app->dt = firstDt;
    app->Start();
    app->dt = kDt;
  }
  // Looked up anew on each call, since Start replaces the app and its objects. Index 0 is "Actor"
  // because "Child" is created under it and is no root object.
  SceneObject* actor() { return app->engine().activeSceneData()->GetRootGameObjects()[0]; }
  Animator* animator() { return actor()->GetComponent<Animator>(); }
  std::string state(int layer = 0) { return animator()->GetCurrentAnimatorStateInfo(layer).name; }
  // Empties the journal as it returns it, so each check sees only the events since the one before.
  std::vector<std::string> Take() {
    auto j = journal;
    journal.clear();
    return j;
  }
};

using V = std::vector<std::string>;

TEST_F(AnimatorFixture, EventsCallComponentMethodsAndAMissingReceiverIsLogged) {
  controller = AnimatorControllerBuilder("C")
                   .State("Idle", AnimationClipBuilder("Idle", 1)
                                      .Event(0, "Hit")
                                      .Event(0.5f, "Count", 7)
                                      .Event(0.5f, "Nobody")
                                      .Event(1, "Say", std::string("end")))
                   .Build();
  Start();
  app->Run(2);
  // The event at 0 is stamped 0.0625 because it fires in the first step, whose frame already ends
  // at that time. "Nobody" shares its moment with Count, and its failure keeps neither Count nor
  // the later Say from firing.
  EXPECT_EQ(Take(), (V{"0.0625 Hit", "0.5 Count 7", "1 Say end"}));
  EXPECT_EQ(app->LogCount("AnimationEvent 'Nobody' on animation 'Idle' has no receiver!"), 1);
}

// Every event a step passes fires, in order; loops fire them again, once per loop.
TEST_F(AnimatorFixture, EventsFireOncePerPassEvenOverLongFrames) {
  struct Case {
    const char* name;
    bool loop;
    std::vector<float> frames;  // frame times, the first one loads the scene
    V fired;
  };
  // In the looping rows the event at 1 and the one at 0 of the next loop fall on the same instant,
  // and D comes before A. With 2.5 s in one frame the step passes A, B, C, D twice and then A at 2
  // and B at 2.25, ten events in all. With half-second frames the fourth ends at exactly 2 s, so
  // the list closes with the A that opens the third loop.
  const Case cases[] = {
      {"one long frame", false, {2.0f}, {"A", "B", "C", "D"}},
      {"long frame, then more", false, {0.5f, 0.5f, 3.0f}, {"A", "B", "C", "D"}},
      {"looping, one frame of 2.5 loops",
       true,
       {2.5f},
       {"A", "B", "C", "D", "A", "B", "C", "D", "A", "B"}},
      {"looping, half-second frames",
       true,
       {0.5f, 0.5f, 0.5f, 0.5f},
       {"A", "B", "C", "D", "A", "B", "C", "D", "A"}},
      {"looping, small frames", true, std::vector<float>(16, 0.0625f), {"A", "B", "C", "D", "A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once per test and not once per case, so the journal is cleared by hand here.
    journal.clear();
    controller = AnimatorControllerBuilder()
                     .State("S", AnimationClipBuilder("S", 1)
                                     .Loop(c.loop)
                                     .Event(0, "A")
                                     .Event(0.25f, "B")
                                     .Event(0.75f, "C")
                                     .Event(1, "D"))
                     .Build();
    // The first frame time goes to Start, which already plays it; the loop below therefore begins
    // at index 1.
    Start(c.frames[0]);
    for (std::size_t i = 1; i < c.frames.size(); ++i) {
      app->dt = c.frames[i];
      app->Frames(1);
    }
    V names;
    // Drops the time and keeps the event name, since the frame length changes the stamps from case
    // to case.
    for (const auto& line : Take()) names.push_back(line.substr(line.find(' ') + 1));
    EXPECT_EQ(names, c.fired);
  }
}

TEST_F(AnimatorFixture, ADisabledAnimatorFreezesAndResumes) {
  controller = AnimatorControllerBuilder()
                   .State("Spin", AnimationClipBuilder("Spin", 1)
                                      .Loop()
                                      .Event(0.5f, "Hit")
                                      .Curve(AnimatedProperty::LocalPositionX, {{0, 0}, {1, 16}}))
                   .Build();
  Start();
  app->Run(0.1875f);  // 4 frames in all
  Animator* a = animator();
  a->SetEnabled(false);
  const float frozenAt = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
  EXPECT_FLOAT_EQ(frozenAt, 0.25f);
  // The curve only yields values from 0 to 16, so -1 would not survive a single write of the pose.
  actor()->transform().localPosition.x = -1;  // nobody overwrites it while frozen
  app->Run(2);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, frozenAt);
  EXPECT_FLOAT_EQ(actor()->transform().localPosition.x, -1);
  EXPECT_TRUE(Take().empty());
  a->SetEnabled(true);
  app->Run(0.25f);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(actor()->transform().localPosition.x, 8);
  // The clip stopped at 0.25 s and needs another 0.25 s to reach its event at 0.5. Game time ran
  // on meanwhile: 0.25 + 2 + 0.25 = 2.5.
  EXPECT_EQ(Take(), (V{"2.5 Hit"}));
}

TEST_F(AnimatorFixture, BoolAndTriggerTransitionsAndTriggersAreConsumedOnce) {
  controller = AnimatorControllerBuilder()
                   .Bool("bOpen")
                   .Trigger("tGo")
                   .Trigger("tLater")
                   .State("Idle")
                   .State("Open")
                   .State("Go", AnimationClipBuilder("Go", 0.5f).Event(0, "Hit"))
                   .State("Later")
                   .Transition("Idle", "Open")
                   .If("bOpen")
                   .Transition("Open", "Idle")
                   .IfNot("bOpen")
                   .Transition("Open", "Later")
                   .If("tLater")
                   .Transition(AnimatorControllerBuilder::AnyState, "Go")
                   .If("tGo")
                   .Transition("Go", "Idle")
                   .ExitTime(1)
                   .Build();
  Start();
  Animator* a = animator();
  EXPECT_EQ(state(), "Idle");
  a->SetBool("bOpen", true);
  EXPECT_EQ(state(), "Idle");  // taken at the next animation step
  app->Frames(1);
  EXPECT_EQ(state(), "Open");
  a->SetBool("bOpen", false);
  a->SetTrigger("tLater");  // nothing out of Idle tests it: it stays set
  // Open lists its IfNot exit before the tLater one. With bOpen false and tLater set both would
  // pass, so the first frame goes to Idle and the trigger is left unspent for the next visit to
  // Open.
  app->Frames(3);
  EXPECT_EQ(state(), "Idle");
  EXPECT_TRUE(a->GetBool("tLater"));
  a->SetBool("bOpen", true);
  app->Frames(1);
  EXPECT_EQ(state(), "Open");
  // bOpen is still true, so the way back to Idle is shut and the waiting tLater is what leads out.
  app->Frames(1);
  EXPECT_EQ(state(), "Later");
  EXPECT_FALSE(a->GetBool("tLater"));
  // The any-state trigger is taken once, and Go plays through before going back to Idle.
  a->SetBool("bOpen", false);
  // bOpen was cleared first because Go ends in Idle, and a true bOpen would carry the state on to
  // Open.
  a->SetTrigger("tGo");
  app->Frames(1);
  EXPECT_EQ(state(), "Go");
  EXPECT_FALSE(a->GetBool("tGo"));
  // The frame that entered Go also advanced it to 0.0625 s. Seven more bring it to 0.5 s, its full
  // length, but an exit time met in one step is acted on in the next, so the state is still Go.
  app->Run(0.4375f);
  EXPECT_EQ(state(), "Go");
  app->Frames(2);
  EXPECT_EQ(state(), "Idle");
  // The single entry is the Hit at the start of Go, fired once on entering it.
  EXPECT_EQ(Take().size(), 1u);
  // A trigger reset before the step is never taken.
  a->SetTrigger("tGo");
  a->ResetTrigger("tGo");
  app->Frames(2);
  EXPECT_EQ(state(), "Idle");
}

TEST_F(AnimatorFixture, IntAndFloatConditions) {
  struct Case {
    AnimatorConditionMode mode;
    bool useFloat;
    float threshold;
    float value;
    bool taken;
  };
  const Case cases[] = {
      {AnimatorConditionMode::Greater, false, 2, 3, true},
      {AnimatorConditionMode::Greater, false, 2, 2, false},
      {AnimatorConditionMode::Less, false, 2, 1, true},
      {AnimatorConditionMode::Equals, false, 2, 2, true},
      {AnimatorConditionMode::Equals, false, 2, 3, false},
      {AnimatorConditionMode::NotEqual, false, 2, 3, true},
      {AnimatorConditionMode::Greater, true, 0.5f, 0.75f, true},
      {AnimatorConditionMode::Less, true, 0.5f, 0.75f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.useFloat ? " float " : " int ") +
                 FloatToString(c.value));
    controller = AnimatorControllerBuilder()
                     .Int("n")
                     .Float("f")
                     .State("Wait")
                     .State("From")
                     .State("To")
                     .Transition("From", "To")
                     .When(c.useFloat ? "f" : "n", c.mode, c.threshold)
                     .Build();
    Start();
    if (c.useFloat)
      animator()->SetFloat("f", c.value);
    else
      animator()->SetInteger("n", static_cast<int>(c.value));
    // Set the value first, then enter From: the next frame tests the condition once and moves on
    // or stays.
    animator()->Play("From");
    app->Frames(1);
    EXPECT_EQ(state(), c.taken ? "To" : "From");
  }
}

TEST_F(AnimatorFixture, ExitTimeTransitions) {
  controller = AnimatorControllerBuilder()
                   .Bool("b")
                   .State("Loop", AnimationClipBuilder("Loop", 1).Loop())
                   .State("Next")
                   .State("Once", AnimationClipBuilder("Once", 1))
                   .State("After")
                   .Transition("Loop", "Next")
                   .ExitTime(0.5f)
                   .If("b")
                   .Transition("Once", "After")
                   .ExitTime(0.75f)
                   .Build();
  Start();
  Animator* a = animator();
  // Start plus nine frames puts the clip at 0.625 s, beyond 0.5. Having passed the exit point with
  // b false doesn't count later: an exit time below 1 on a looping state comes round again in each
  // loop, at 1.5, 2.5 and so on.
  app->Run(0.5625f);  // past the exit point of the first loop with the condition false
  a->SetBool("b", true);
  app->Run(0.75f);  // t = 1.375: the next exit point (1.5) is still ahead
  EXPECT_EQ(state(), "Loop");
  app->Run(0.125f);  // t = 1.5: the exit point is met in this step...
  EXPECT_EQ(state(), "Loop");
  app->Frames(1);  // ...and the transition taken at the next one
  EXPECT_EQ(state(), "Next");
  // Without a condition: taken once the normalised time reaches the exit time.
  a->Play("Once");
  // Play restarts the count from 0, so these 12 frames end at exactly 0.75 s. That step meets the
  // exit time and the following one takes the transition.
  app->Run(0.75f);
  EXPECT_EQ(state(), "Once");
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
  app->Frames(1);
  EXPECT_EQ(state(), "After");
}

TEST_F(AnimatorFixture, CrossFadesBlendOverTheirDuration) {
  // Each curve has one key and so holds a constant, 0 in A and 10 in B. Position x is then ten
  // times the weight of B, which makes the blend readable as a number.
  controller = AnimatorControllerBuilder()
                   .Trigger("go")
                   .State("A", AnimationClipBuilder("A", 1).Loop().Curve(
                                   AnimatedProperty::LocalPositionX, {{0, 0}}))
                   .State("B", AnimationClipBuilder("B", 1).Loop().Curve(
                                   AnimatedProperty::LocalPositionX, {{0, 10}}))
                   .Transition("A", "B")
                   .If("go")
                   .Duration(0.25f)
                   .Build();
  Start();
  Animator* a = animator();
  a->CrossFade("B", 0.5f);
  // A fade asked for between frames shows at once, without waiting for a step.
  EXPECT_TRUE(a->IsInTransition(0));
  EXPECT_EQ(a->GetNextAnimatorStateInfo(0).name, "B");
  app->Run(0.25f);
  EXPECT_TRUE(a->IsInTransition(0));
  // Until the fade is over the source stays the current state and B is reported only as the next
  // one. Half of 0.5 s gives weight 0.5 and x = 5.
  EXPECT_EQ(state(), "A");
  EXPECT_FLOAT_EQ(actor()->transform().localPosition.x, 5);
  app->Run(0.1875f);
  EXPECT_TRUE(a->IsInTransition(0));
  // 0.25 + 0.1875 + 0.0625 = 0.5, so this frame completes the fade and B becomes current.
  app->Frames(1);
  EXPECT_FALSE(a->IsInTransition(0));
  EXPECT_EQ(state(), "B");
  EXPECT_FLOAT_EQ(actor()->transform().localPosition.x, 10);
  // A transition's duration works the same way.
  a->Play("A");
  a->SetTrigger("go");
  // The first frame takes the transition and already advances the fade, so two frames make 0.125
  // s, half of the 0.25 s duration.
  app->Frames(2);
  EXPECT_TRUE(a->IsInTransition(0));
  EXPECT_FLOAT_EQ(actor()->transform().localPosition.x, 5);
  app->Frames(2);
  EXPECT_FALSE(a->IsInTransition(0));
  EXPECT_EQ(state(), "B");
}

TEST_F(AnimatorFixture, PlayAtANormalisedTimeStartsPartWay) {
  controller =
      AnimatorControllerBuilder()
          .State("Idle")
          .State(
              "Move",
              AnimationClipBuilder("Move", 2).Event(0.5f, "A").Event(1, "B").Event(1.5f, "C").Curve(
                  AnimatedProperty::LocalPositionY, {{0, 0}, {2, 20}}))
          .Build();
  Start();
  Animator* a = animator();
  // The time is normalised: 0.5 of a 2 s clip is 1 s, exactly on event B.
  a->Play("Move", 0, 0.5f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Move"));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Move"));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 2);
  app->Frames(1);
  // One frame later the clip stands at 1.0625 s, and the curve rises by 10 per second.
  EXPECT_FLOAT_EQ(actor()->transform().localPosition.y, 10.625f);
  app->Run(0.5f);
  // The event at the start point fires, the one before it does not.
  EXPECT_EQ(Take(), (V{"0.125 B", "0.5625 C"}));
  // Without a time, a state that is playing goes on; with one it restarts there.
  a->Play("Move");
  // 1 s at the start plus 0.0625 and 0.5 makes 1.5625 s, and 1.5625 / 2 = 0.78125. The restart
  // below is visible at once, with no frame in between.
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.78125f);
  a->Play("Move", -1, 0);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
  a->Play("Nowhere");
  EXPECT_TRUE(app->Logged("Animator.GotoState: State could not be found"));
  // A name that isn't found leaves the current state as it was.
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Move"));
  EXPECT_TRUE(a->HasState(0, "Idle"));
  EXPECT_FALSE(a->HasState(0, "Nowhere"));
}

TEST_F(AnimatorFixture, CurvesDrivePositionColourFloatsAndActiveFlags) {
  // Alpha drives the colour of Tint while Float("alpha") drives Group by property name. They run
  // in opposite directions, so mixing up the two targets would show in the rows away from the
  // middle.
  controller = AnimatorControllerBuilder()
                   .State("Show", AnimationClipBuilder("Show", 1)
                                      .Curve(AnimatedProperty::LocalPositionX, {{0, 0}, {1, 8}})
                                      .Curve(AnimatedProperty::LocalPositionY,
                                             {{0, 0}, {0.5f, 4}, {1, 8}}, Interpolation::Step)
                                      .Curve(AnimatedProperty::LocalScaleX, {{0, 1}, {1, 2}},
                                             Interpolation::Smooth)
                                      .RotationZ({{0, 0}, {1, 90}})
                                      .Alpha({{0, 0}, {1, 1}})
                                      .Float("alpha", {{0, 1}, {1, 0}})
                                      .Active({{0, false}, {0.5f, true}}, "Child"))
                   .Build();
  struct Row {
    float at;
    float x, y, scale, angle, alpha, groupAlpha;
    bool childActive;
  };
  // Step curves hold the last key and change exactly on the next one: y is 4 at both 0.5 and 0.75.
  // Smooth eases by 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, so the scale from 1 to
  // 2 reads 1.15625.
  const Row rows[] = {
      {0.25f, 2, 0, 1.15625f, 22.5f, 0.25f, 0.75f, false},
      {0.5f, 4, 4, 1.5f, 45, 0.5f, 0.5f, true},
      {0.75f, 6, 4, 1.84375f, 67.5f, 0.75f, 0.25f, true},
      {1.5f, 8, 8, 2, 90, 1, 0, true},  // a clip that does not loop holds its last frame
  };
  Start();
  // Start has played one frame, and Run takes a length of time and not a moment. The first row
  // therefore runs 0.25 - 0.0625, three frames.
  float now = kDt;
  for (const Row& r : rows) {
    SCOPED_TRACE("at " + FloatToString(r.at));
    app->Run(r.at - now);
    now = r.at;
    Transform& t = actor()->transform();
    EXPECT_FLOAT_EQ(t.localPosition.x, r.x);
    EXPECT_FLOAT_EQ(t.localPosition.y, r.y);
    EXPECT_FLOAT_EQ(t.localScale.x, r.scale);
    EXPECT_NEAR(t.localEulerAngles().z, r.angle, 1e-3);
    EXPECT_FLOAT_EQ(actor()->GetComponent<Tint>()->color.a, r.alpha);
    EXPECT_FLOAT_EQ(actor()->GetComponent<Tint>()->color.r, 1);  // channels without curves stay
    EXPECT_FLOAT_EQ(actor()->GetComponent<Group>()->alpha, r.groupAlpha);
    EXPECT_EQ(actor()->FindChild("Child")->activeSelf(), r.childActive);
  }
}

TEST_F(AnimatorFixture, SpeedsAndUpdateModes) {
  controller = AnimatorControllerBuilder()
                   .Float("mult", 1)
                   .State("S", AnimationClipBuilder("S", 4).Loop())
                   .SpeedParameter("mult")
                   .Build();
  struct Case {
    float animatorSpeed, mult, timeScale;
    AnimatorUpdateMode mode;
    float normalizedAfterOneSecond;
  };
  // The clip lasts 4 s, so one second at plain speed gives 0.25. Animator speed, speed parameter
  // and time scale multiply it, except that the scale is ignored in UnscaledTime mode.
  const Case cases[] = {
      {1, 1, 1, AnimatorUpdateMode::Normal, 0.25f},
      {2, 1, 1, AnimatorUpdateMode::Normal, 0.5f},
      {1, 0.5f, 1, AnimatorUpdateMode::Normal, 0.125f},
      {0, 1, 1, AnimatorUpdateMode::Normal, 0},
      {1, 1, 0, AnimatorUpdateMode::Normal, 0},
      {1, 1, 0, AnimatorUpdateMode::UnscaledTime, 0.25f},
      {1, 1, 0.5f, AnimatorUpdateMode::Normal, 0.125f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(FloatToString(c.animatorSpeed) + " " + FloatToString(c.mult) + " " +
                 FloatToString(c.timeScale));
    Start();
    Animator* a = animator();
    // Start has already advanced the state by a frame with the default settings; giving a time of
    // 0 restarts it so that the second is measured from zero.
    a->Play("S", 0, 0);
    a->speed = c.animatorSpeed;
    a->updateMode = c.mode;
    a->SetFloat("mult", c.mult);
    Time::SetTimeScale(c.timeScale);
    // Run counts unscaled seconds: with a time scale of 0 the UnscaledTime row still expects a
    // full second of progress.
    app->Run(1);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, c.normalizedAfterOneSecond);
  }
}

// The pop-up pattern: triggers open and close a panel, events at the ends of the clips report
// back, and the closing event switches the panel off.
TEST_F(AnimatorFixture, DeactivatingTheObjectResetsStateAndParameters) {
  controller = AnimatorControllerBuilder()
                   .Trigger("tOpen")
                   .Trigger("tClose")
                   .Bool("flag")
                   .State("Closed")
                   .State("Opening", AnimationClipBuilder("Open", 0.5f).Event(0.5f, "MenuOpened"))
                   .State("Closing", AnimationClipBuilder("Close", 0.5f).Event(0.5f, "MenuClosed"))
                   .Transition(AnimatorControllerBuilder::AnyState, "Opening")
                   .If("tOpen")
                   .Transition(AnimatorControllerBuilder::AnyState, "Closing")
                   .If("tClose")
                   .Build();
  Start();
  Animator* a = animator();
  a->SetBool("flag", true);
  a->SetTrigger("tOpen");
  app->Run(1);
  // Opening has no transition of its own and its clip doesn't loop, so it stays there after its
  // event until tClose is set. State info gives the state's name, not the clip's, which is "Open".
  EXPECT_EQ(state(), "Opening");
  a->SetTrigger("tClose");
  app->Run(1);
  EXPECT_FALSE(actor()->activeSelf());
  // Run(1) ends at 1.0625, and the closing event comes eight frames of 0.0625 s after that, at
  // 1.5625. The same count from 0.0625 gives 0.5625 for the opening one.
  EXPECT_EQ(Take(), (V{"0.5625 MenuOpened", "1.5625 MenuClosed"}));
  actor()->SetActive(true);
  // The reset shows as soon as the object is active again, before another frame has run.
  EXPECT_EQ(state(), "Closed");
  EXPECT_FALSE(a->GetBool("flag"));
  // With keepAnimatorStateOnDisable the state survives.
  a->keepAnimatorStateOnDisable = true;
  a->Play("Opening", 0, 0.5f);
  actor()->SetActive(false);
  actor()->SetActive(true);
  EXPECT_EQ(state(), "Opening");
}

TEST_F(AnimatorFixture, BadNamesAndAMissingControllerAreLoggedNotFatal) {
  controller = AnimatorControllerBuilder()
                   .Bool("b")
                   .State("S")
                   .Transition("S", "Ghost")
                   .If("b")
                   .Transition("S", "S")
                   .If("missing")
                   .Build();
  Start();
  // Both messages are present after Start alone, before a transition has been tried. They carry
  // the wording built by AnimatorController::Validate.
  EXPECT_TRUE(app->Logged("transition S -> unknown state 'Ghost'"));
  EXPECT_TRUE(app->Logged("tests unknown parameter 'missing'"));
  Animator* a = animator();
  a->SetBool("nope", true);
  EXPECT_TRUE(app->Logged("Parameter 'nope' does not exist."));
  a->SetInteger("b", 3);
  EXPECT_TRUE(app->Logged("SetInteger: parameter 'b' is a Bool, not a Int."));
  // Makes the condition of the transition to "Ghost" true, so the following frames show that an
  // unknown destination leaves the state at S.
  a->SetBool("b", true);
  app->Frames(2);
  EXPECT_EQ(state(), "S");
  a->controller = nullptr;
  a->SetTrigger("x");
  EXPECT_TRUE(app->Logged("SetTrigger: Animator is not playing an AnimatorController"));
  // Without a controller the state info comes back with an empty name, and the last frame checks
  // that the update also copes with an animator that has nothing to play.
  EXPECT_EQ(state(), "");
  app->Frames(1);
}

TEST_F(AnimatorFixture, ClonesStartInTheDefaultState) {
  controller = AnimatorControllerBuilder().State("A").State("B").Build();
  Start();
  animator()->Play("B");
  SceneObject* copy = Instantiate(actor());
  // The copy is read without running a frame, so it must report its default state straight after
  // Instantiate. The second check reads the original, which has to stay in B.
  EXPECT_EQ(copy->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).name, "A");
  EXPECT_EQ(state(), "B");
}

}  // namespace
}  // namespace gb
