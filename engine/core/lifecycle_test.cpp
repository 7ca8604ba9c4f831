/*
 * Runs small games through TestApp and checks what their components see, from waking and scene
 * changes to destruction, timers, named messages, cloning, saved preferences and host answers.
 * Recorder components write their hooks and calls to one shared journal; a test acts, moves time
 * on with Frames or Run, and compares the journal through Take, which empties it. The scene
 * "First" holds A with its child B and an inactive Hidden, while "Second" holds only C. Expected
 * lists are exact, so an additional or misplaced hook fails a test as surely as a lost one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/internal/engine.h"
#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

std::vector<std::string> journal;

// Writes every hook it gets to the journal, prefixed with its object's name.
class Recorder : public Component {
  GB_CLASS(Recorder, Component)
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Silent by default, since otherwise each frame would add a line and upset the exact
    // comparisons.
    if (logUpdates) Note("Update");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Ping() { Note("Ping"); }
  void Count(int n) { Note("Count " + std::to_string(n)); }
  void Say(std::string s) { Note("Say " + s); }
  // Writes the game time, so a test can read off the frame in which a delayed call fired.
  void Tick() { Note("Tick " + FloatToString(Time::time())); }
  void Boom() { throw std::runtime_error("boom"); }
  // The first note is written while StartCoroutine is still running. The second appears only if
  // the sequence is resumed, so its absence shows that the wait was stopped.
  Sequence Waiter(float seconds) {
    Note("wait begins");
    co_await WaitForSeconds{seconds};
    Note("wait ends");
  }
  Sequence RealWaiter(float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    Note("real wait ends");
  }
  bool logUpdates = false;
  // Set to objects inside and outside a cloned subtree, to see which handles cloning redirects.
  Ref<SceneObject> other;

 private:
  void Note(const std::string& what) { journal.push_back(gameObject()->name() + " " + what); }
};

// These names are what Invoke, StartCoroutine, SendMessage and host answers look up, so they must
// match the strings used in the tests.
GB_DEFINE_CLASS(Recorder) {
  m.Method("Ping", &Recorder::Ping);
  m.Method("Count", &Recorder::Count);
  m.Method("Say", &Recorder::Say);
  m.Method("Tick", &Recorder::Tick);
  m.Method("Boom", &Recorder::Boom);
  m.Method("Waiter", &Recorder::Waiter);
  m.Method("RealWaiter", &Recorder::RealWaiter);
}

class LoadWatcher : public Component {
  GB_CLASS(LoadWatcher, Component)
 public:
  void Awake() override {
    // Waking comes before the signal, so subscribing here is early enough to hear about the load
    // of the component's own scene.
    SceneManager::sceneLoaded().Add(this, &LoadWatcher::Loaded);
  }
  void Loaded(SceneInfo s) { journal.push_back("loaded " + s.name); }
};
GB_DEFINE_CLASS(LoadWatcher) {}

struct Fixture : ::testing::Test {
  SceneRegistry scenes;
  void SetUp() override {
    journal.clear();
    scenes.Register("First", 0, [] {
      auto* a = SceneObject::Create("A");
      a->AddComponent<Recorder>();
      a->AddComponent<LoadWatcher>();
      auto* b = SceneObject::Create("B", a);
      b->AddComponent<Recorder>();
      auto* hidden = SceneObject::Create("Hidden");
      // Switched off before the component is added, so the Recorder stays asleep and leaves no
      // notes during the load.
      hidden->SetActive(false);
      hidden->AddComponent<Recorder>();
    });
    scenes.Register("Second", 1, [] { SceneObject::Create("C")->AddComponent<Recorder>(); });
  }
  std::vector<std::string> Take() {
    auto j = journal;
    journal.clear();
    return j;
  }
};

using V = std::vector<std::string>;

TEST_F(Fixture, SceneLoadWakesInHierarchyOrderThenSignalsThenStarts) {
  testing::TestApp app(&scenes);
  app.Start();
  // Each object gets Awake and OnEnable together, parent before child, and Start is held back
  // until the load has been signalled.
  EXPECT_EQ(Take(), (V{"A Awake", "A OnEnable", "B Awake", "B OnEnable", "loaded First", "A Start",
                       "B Start"}));
  // The inactive object stays asleep until it is switched on.
  SceneObject* hidden = app.engine().Find("Hidden");
  EXPECT_EQ(hidden, nullptr);
  // Find passes over inactive objects, so Hidden is reached through the roots: A is 0 and Hidden
  // is 1, in order of creation.
  hidden = app.engine().activeSceneData()->GetRootGameObjects()[1];
  hidden->SetActive(true);
  EXPECT_EQ(Take(), (V{"Hidden Awake", "Hidden OnEnable"}));
  // Start does not come with activation but in the next frame.
  app.Frames(1);
  EXPECT_EQ(Take(), (V{"Hidden Start"}));
}

TEST_F(Fixture, LoadingAnotherSceneTearsDownTheOldOneAndKeepsKeptObjects) {
  testing::TestApp app(&scenes);
  app.Start();
  SceneObject* a = app.engine().Find("A");
  // Keeps B as well, being a child of A. Neither gets a hook during the change, and the
  // LoadWatcher on A lives on to write "loaded Second".
  DontDestroyOnLoad(a);
  Take();
  ASSERT_TRUE(SceneManager::LoadScene("Second"));
  EXPECT_EQ(app.ActiveScene(), "First");  // deferred to the next frame
  app.Frames(1);
  EXPECT_EQ(app.ActiveScene(), "Second");
  // "Hidden" never woke, so it gets no OnDestroy either.
  EXPECT_EQ(Take(), (V{"C Awake", "C OnEnable", "loaded Second", "C Start"}));
  EXPECT_NE(app.engine().Find("A/B"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST_F(Fixture, UnknownSceneLogsAndKeepsTheCurrentScene) {
  testing::TestApp app(&scenes);
  app.Start();
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  std::string error;
  EXPECT_FALSE(SceneManager::LoadScene(7, &error));
  EXPECT_NE(error.find("build index 7"), std::string::npos);
  // Frames pass in case a refused load was queued after all.
  app.Frames(2);
  EXPECT_EQ(app.ActiveScene(), "First");
  EXPECT_TRUE(app.Logged("Scene 'Nowhere' couldn't be loaded"));
}

TEST_F(Fixture, DestroyIsDeferredAndHandlesReadEmptyAfterwards) {
  testing::TestApp app(&scenes);
  app.Start();
  Ref<SceneObject> a = app.engine().Find("A");
  Ref<Recorder> rec = a->GetComponent<Recorder>();
  Ref<SceneObject> b = a->FindChild("B");
  Take();
  Destroy(a.get());
  EXPECT_TRUE(a);  // still there until the end of the frame
  app.Frames(1);
  EXPECT_FALSE(a);
  EXPECT_FALSE(rec);
  EXPECT_FALSE(b);
  // Going through an empty handle raises an exception instead of touching freed memory.
  EXPECT_THROW(rec->Ping(), NullReference);
  // The whole subtree is disabled before any part of it gets OnDestroy, with the parent first in
  // both passes.
  EXPECT_EQ(Take(), (V{"A OnDisable", "B OnDisable", "A OnDestroy", "B OnDestroy"}));
}

class SelfDestruct : public Component {
  GB_CLASS(SelfDestruct, Component)
 public:
  void Update() override {
    // Update goes on running after its own object is destroyed. The memory has to last until it
    // returns, because alive() still reads a member; that it answers "no" shows that dead and
    // freed are separate states.
    DestroyImmediate(gameObject());
    journal.push_back(std::string("after destroy, alive=") + (alive() ? "yes" : "no"));
  }
};
GB_DEFINE_CLASS(SelfDestruct) {}

TEST_F(Fixture, DestroyImmediateDuringOwnUpdateIsSafe) {
  testing::TestApp app(&scenes);
  app.Start();
  Ref<SceneObject> o = SceneObject::Create("Doomed");
  o->AddComponent<SelfDestruct>();
  Take();
  // The second frame would add another line if the destroyed component were still updated.
  app.Frames(2);
  EXPECT_FALSE(o);
  EXPECT_EQ(Take(), (V{"after destroy, alive=no"}));
}

TEST_F(Fixture, SequencesStopOnDeactivateWhileDelayedCallsGoOn) {
  testing::TestApp app(&scenes);
  app.Start();
  auto* a = app.engine().Find("A");
  auto* rec = a->GetComponent<Recorder>();
  Take();
  rec->StartCoroutine("Waiter", 0.5f);
  rec->Invoke("Ping", 0.5f);
  EXPECT_EQ(Take(), (V{"A wait begins"}));  // the first segment runs at once
  a->SetActive(false);
  EXPECT_EQ(Take(), (V{"A OnDisable", "B OnDisable"}));
  // One second covers both deadlines of 0.5, so the lack of "wait ends" means the sequence was
  // stopped, while the delayed call still reaches its inactive object.
  app.Run(1.0f);
  EXPECT_EQ(Take(), (V{"A Ping"}));
  a->SetActive(true);
  app.Run(1.0f);
  EXPECT_EQ(Take(), (V{"A OnEnable", "B OnEnable"}));  // the wait did not come back
}

TEST_F(Fixture, DestroyStopsSequencesAndDelayedCalls) {
  testing::TestApp app(&scenes);
  app.Start();
  auto* a = app.engine().Find("A");
  auto* rec = a->GetComponent<Recorder>();
  rec->StartCoroutine("Waiter", 0.5f);
  // Left alone, this would fire about ten times in the second that follows, and the waiter would
  // finish too.
  rec->InvokeRepeating("Ping", 0.1f, 0.1f);
  Take();
  Destroy(a);
  app.Run(1.0f);
  for (auto& line : Take()) {
    EXPECT_EQ(line.find("wait ends"), std::string::npos);
    EXPECT_EQ(line.find("Ping"), std::string::npos);
  }
  // A stopped sequence must also leave the list of running ones, not just stay silent.
  EXPECT_EQ(app.engine().sequences().runningCount(), 0u);
}

TEST_F(Fixture, TimeScaleZeroHoldsGameTimeButNotRealTime) {
  testing::TestApp app(&scenes);
  app.Start();
  auto* rec = app.engine().Find("A")->GetComponent<Recorder>();
  rec->StartCoroutine("Waiter", 0.5f);
  rec->StartCoroutine("RealWaiter", 0.5f);
  rec->Invoke("Ping", 0.2f);
  Take();
  // With the scale at zero, two seconds of frames add nothing to game time. The call due after 0.2
  // and the wait of 0.5 stay pending, and only the real-time wait ends.
  Time::SetTimeScale(0);
  app.Run(2.0f);
  EXPECT_EQ(Take(), (V{"A real wait ends"}));
  Time::SetTimeScale(1);
  app.Run(0.6f);
  // No game time had passed before the halt, so both delays still run in full: 0.2 and 0.5 fall
  // within 0.6, in that order.
  EXPECT_EQ(Take(), (V{"A Ping", "A wait ends"}));
}

TEST_F(Fixture, WaitResumesOnTheFirstFrameItsTimeHasPassed) {
  testing::TestApp app(&scenes);
  // Start runs a frame itself, so the clock reads 0.25 when the wait begins. Quarters are exact as
  // floats, which keeps rounding out of the comparison.
  app.dt = 0.25f;
  app.Start();
  auto* rec = app.engine().Find("A")->GetComponent<Recorder>();
  rec->StartCoroutine("Waiter", 0.3f);  // due at 0.55: resumes in the frame that reaches 0.75
  Take();
  app.Frames(1);  // 0.5
  EXPECT_TRUE(Take().empty());
  app.Frames(1);  // 0.75
  EXPECT_EQ(Take(), (V{"A wait ends"}));
}

TEST_F(Fixture, RepeatingDelayedCallsFireOnScheduleUntilCancelled) {
  testing::TestApp app(&scenes);
  app.dt = 0.1f;
  app.Start();  // time 0.1
  auto* rec = app.engine().Find("A")->GetComponent<Recorder>();
  Take();
  // Counted from 0.1, the first call is due at 0.1 + 0.2 = 0.3 and later ones 0.3 apart, at 0.6
  // and 0.9. The next, at 1.2, lies beyond the ten frames. The odd last digit in the expected text
  // is float rounding in the clock.
  rec->InvokeRepeating("Tick", 0.2f, 0.3f);
  EXPECT_TRUE(rec->IsInvoking("Tick"));
  app.Frames(10);  // to 1.1
  EXPECT_EQ(Take(), (V{"A Tick 0.3", "A Tick 0.6", "A Tick 0.90000004"}));
  rec->CancelInvoke("Tick");
  EXPECT_FALSE(rec->IsInvoking("Tick"));
  app.Frames(10);
  EXPECT_TRUE(Take().empty());
}

TEST_F(Fixture, NamedMessagesReachEveryReceiverAndReportAMissingOne) {
  testing::TestApp app(&scenes);
  app.Start();
  auto* a = app.engine().Find("A");
  Take();
  EXPECT_TRUE(a->SendMessage("Count", 3));
  EXPECT_TRUE(a->SendMessage("Say", std::string("hi")));
  EXPECT_TRUE(a->SendMessage("Say", 5));  // numbers turn into text for string methods
  EXPECT_EQ(Take(), (V{"A Count 3", "A Say hi", "A Say 5"}));
  // The option only silences the log; the result is still false. This check has to precede the
  // call without the option, because log lines stay and would be found here.
  EXPECT_FALSE(a->SendMessage("Nobody", {}, SendMessageOptions::DontRequireReceiver));
  EXPECT_FALSE(app.Logged("has no receiver"));
  EXPECT_FALSE(a->SendMessage("Nobody"));
  EXPECT_TRUE(app.Logged("SendMessage Nobody has no receiver!"));
  // An error inside a receiver is logged and ends only that call.
  a->SendMessage("Boom");
  EXPECT_TRUE(app.Logged("Exception in Recorder.Boom: boom"));
  a->SetActive(false);
  // An inactive object receives no messages even though Ping is registered, unlike a delayed call,
  // which still arrives.
  EXPECT_FALSE(a->SendMessage("Ping", {}, SendMessageOptions::DontRequireReceiver));
}

TEST_F(Fixture, FindLooksAtActiveObjectsAndChildLookupAlsoAtInactiveOnes) {
  testing::TestApp app(&scenes);
  app.Start();
  auto* a = app.engine().Find("A");
  auto* b = a->FindChild("B");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(SceneObject::Find("A/B"), b);
  EXPECT_EQ(SceneObject::Find("/A/B"), b);
  // A leading slash anchors the path at the roots, and B is not one. The bare name "B" matches at
  // any depth.
  EXPECT_EQ(SceneObject::Find("/B"), nullptr);
  EXPECT_EQ(SceneObject::Find("B"), b);
  b->SetActive(false);
  EXPECT_EQ(SceneObject::Find("A/B"), nullptr);
  EXPECT_EQ(a->FindChild("B"), b);
  EXPECT_EQ(b->GetPath(), "A/B");
  EXPECT_EQ(app.engine().FindComponentByClass("Recorder"), a->GetComponent<Recorder>());
}

TEST_F(Fixture, CloneRemapsHandlesInsideTheSubtree) {
  testing::TestApp app(&scenes);
  app.Start();
  auto* a = app.engine().Find("A");
  auto* b = a->FindChild("B");
  auto* outside = SceneObject::Create("Outside");
  // One handle points into the subtree to be copied and one out of it. The first must lead to the
  // copied B, while the second keeps pointing at Outside.
  a->GetComponent<Recorder>()->other = b;
  b->GetComponent<Recorder>()->other = outside;
  Take();
  SceneObject* copy = Instantiate(a);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "A(Clone)");
  SceneObject* copyB = copy->FindChild("B");
  ASSERT_NE(copyB, nullptr);
  EXPECT_EQ(copy->GetComponent<Recorder>()->other.get(), copyB);
  EXPECT_EQ(copyB->GetComponent<Recorder>()->other.get(), outside);
  // Only the root of the copy is renamed, so the copied child still reports itself as "B".
  EXPECT_EQ(Take(), (V{"A(Clone) Awake", "A(Clone) OnEnable", "B Awake", "B OnEnable"}));
}

// Static keeps the value it is declared with, and Restart puts that back, so 5 becomes 99 again. A
// plain static would stay at 5, because the test process itself never ends.
struct Counter {
  static inline Static<int> value{99};
  static inline Static<std::string> text{"start"};
};

TEST_F(Fixture, RestartKeepsSavedPreferencesAndResetsClassWideValues) {
  testing::TestApp app(&scenes);
  app.Start();
  PlayerPrefs::SetInt("Coin", 500);
  PlayerPrefs::SetFloat("volume", 0.1f);
  Counter::value = 5;
  Counter::text = std::string("changed");
  // Save is not called, so the preferences survive only because an orderly restart writes them.
  app.Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 500);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Counter::value, 99);
  EXPECT_EQ(Counter::text.get(), "start");
  EXPECT_EQ(app.ActiveScene(), "First");
}

TEST_F(Fixture, UnsavedPreferencesAreLostInACrash) {
  testing::TestApp app(&scenes);
  app.Start();
  PlayerPrefs::SetInt("kept", 1);
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("lost", 1);
  // Ends the app without that final write, so only what Save had stored is there afterwards.
  app.Kill();
  app.Start();
  EXPECT_TRUE(PlayerPrefs::HasKey("kept"));
  EXPECT_FALSE(PlayerPrefs::HasKey("lost"));
}

TEST_F(Fixture, CorruptStoreOpensEmptyWithOneLogLine) {
  testing::TestApp app(&scenes);
  {
    // Written before Start, which is when the store gets opened.
    std::FILE* f = std::fopen((app.dataDir() + "/prefs.db").c_str(), "wb");
    std::fputs("this is not a database at all, just some words", f);
    std::fclose(f);
  }
  app.Start();
  EXPECT_EQ(app.LogCount("unreadable"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
  // The store must also be usable after the bad file: the value has to survive a restart.
  PlayerPrefs::SetInt("fresh", 2);
  app.Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 2);
}

TEST_F(Fixture, HostAnswersGoToTheMainCameraBetweenFrames) {
  testing::TestApp app(&scenes);
  app.Start();
  auto* cam = SceneObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Recorder>();
  // Calling "ask" is answered with Say and the text "yes" after half a second, so nothing has
  // arrived at 0.4 and the note is there by 0.6.
  app.host().AddPolicy({"ask", "Say", "yes", 0.5, ""});
  // Gets the camera's own Start out of the way, so that Take can drop it.
  app.Frames(1);
  Take();
  HostActivity::Call("ask");
  EXPECT_EQ(app.host().CountCalls("ask"), 1);
  app.Run(0.4f);
  EXPECT_TRUE(Take().empty());
  app.Run(0.2f);
  EXPECT_EQ(Take(), (V{"Main Camera Say yes"}));
  // Addressed to A by name instead of the camera. ConvertArg has no way from string to int, so "7"
  // is not parsed for Count and the mismatch is logged.
  app.host().Answer("Count", "7", "A");
  app.Frames(1);
  // Answers are text: a method that takes a number does not receive them.
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(app.Logged("Recorder.Count takes int, not string"));
}

}  // namespace
}  // namespace gb
