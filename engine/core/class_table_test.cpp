// Class tables: named methods of several parameters, registered values, and the app events that
// reach every component (application pause, kill).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/internal/engine.h"
#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

// Call log written by Table's methods. It is shared by the whole process, so a test clears it
// before checking it.
std::vector<std::string> heard;

enum class Mood { Calm, Angry };

// Sample component whose members cover the value types a field table can read, and whose methods
// cover instance and static functions with one, two and four parameters. The initial values are
// the ones the field test expects as text, so a change here must be matched there.
class Table : public Component {
  GB_CLASS(Table, Component)
 public:
  int count = 3;
  float speed = 0.25f;
  double ratio = 0.5;
  bool bOpen = true;
  std::string label = "two\nlines";
  Vector2 spot{1, 2};
  Vector3 place{1, 2, 3};
  Mood mood = Mood::Angry;
  std::vector<int> flags{1, 0, 1};
  std::array<int, 2> pair{4, 5};
  std::vector<std::string> names{"a", "b*c"};
  Color32 tint{255, 128, 0, 255};
  static inline Static<int> Shared{7};
  static inline int plain = 11;
  static inline Static<DateTime> when{*DateTime::FromParts(2024, 3, 14, 17, 6, 7)};
  static int ReadScore() { return 42; }
  // A property-like value: nothing is stored, and reading the field calls ReadScore, which gives
  // 42.
  struct Score {
    int operator()() const { return ReadScore(); }
  };
  static constexpr Score score{};

  void Place(int n, float f, bool b, std::string s) {
    heard.push_back("Place " + std::to_string(n) + " " + FloatToString(f) + " " +
                    (b ? "yes" : "no") + " " + s);
  }
  // Takes a raw pointer while the argument holds a Ref; detail::ArgValue unwraps it. The null
  // branch keeps the log usable when the Ref is empty.
  void Aim(SceneObject* at, int times) {
    heard.push_back("Aim " + (at ? at->name() : std::string("null")) + " " + std::to_string(times));
  }
  static void Tell(const std::string& a, const std::string& b) { heard.push_back("Tell " + a + b); }
  void One(int n) { heard.push_back("One " + std::to_string(n)); }
};

GB_DEFINE_CLASS(Table) {
  m.Method("Place", &Table::Place);
  m.Method("Aim", &Table::Aim);
  m.Method("Tell", &Table::Tell);
  m.Method("One", &Table::One);
  GB_FIELD(count);
  GB_FIELD(speed);
  GB_FIELD(ratio);
  GB_FIELD(bOpen);
  GB_FIELD(label);
  GB_FIELD(spot);
  GB_FIELD(place);
  GB_FIELD(mood);
  GB_FIELD(flags);
  GB_FIELD(pair);
  GB_FIELD(names);
  GB_FIELD(tint);
  GB_FIELD(Shared);
  GB_FIELD(plain);
  GB_FIELD(when);
  GB_FIELD(score);
}

// Adds one field to Table's, so that finding the others through this class has to climb to the
// base table.
class LaterTable : public Table {
  GB_CLASS(LaterTable, Table)
 public:
  int extra = 1;
};
GB_DEFINE_CLASS(LaterTable) {
  GB_FIELD(extra);
}

// A class that is never made in this test: it is known all the same.
class NeverMade : public Component {
  GB_CLASS(NeverMade, Component)
};
GB_DEFINE_CLASS(NeverMade) {}

// Not a component, so it has no instance to read from; its value can be reached only through the
// class-wide table below.
struct Values {
  static inline Static<int> level{2};
};
GB_DEFINE_STATICS(Values) {
  GB_FIELD(level);
}

// Calls go through the engine by name, and the log shows which function ran and with what values.
// The second half checks that a refused call returns false, leaves the log empty and names both
// the expected and the given kinds.
TEST(ClassTable, MethodsOfSeveralParametersTakeTheirArgumentsInOrder) {
  testing::TestApp app;
  app.Start();
  heard.clear();
  SceneObject* o = SceneObject::Create("Board");
  auto* t = o->AddComponent<Table>();
  Engine& e = app.engine();
  EXPECT_TRUE(e.InvokeWithArgs(*t, "Place", {3, 0.5f, true, std::string("x")}));
  // An int widens to a float and any value turns to text, as for one argument.
  EXPECT_TRUE(e.InvokeWithArgs(*t, "Place", {3, 2, false, 9}));
  EXPECT_TRUE(e.InvokeWithArgs(*t, "Aim", {Ref<SceneObject>(o), 2}));
  EXPECT_TRUE(e.InvokeWithArgs(*t, "Tell", {std::string("a"), std::string("b")}));
  // A method of one parameter also fills params, so the argument-list call can reach it as well.
  EXPECT_TRUE(e.InvokeWithArgs(*t, "One", {5}));
  EXPECT_TRUE(o->SendMessageArgs("Place", {1, 1.5f, true, std::string("sent")}));
  EXPECT_EQ(heard, (std::vector<std::string>{"Place 3 0.5 yes x", "Place 3 2 no 9", "Aim Board 2",
                                             "Tell ab", "One 5", "Place 1 1.5 yes sent"}));
  // Built by joining the kinds in params, in the order the compiler deduced them from the member
  // function.
  EXPECT_EQ(t->GetClass().FindMethod("Place")->Signature(), "int, float, bool, string");
  EXPECT_EQ(t->GetClass().FindMethod("Aim")->Signature(), "object, int");
  EXPECT_EQ(t->GetClass().FindMethod("One")->Signature(), "int");

  // A wrong count or kind is logged and calls nothing.
  heard.clear();
  EXPECT_FALSE(e.InvokeWithArgs(*t, "Place", {3, 0.5f}));
  // Here the count is right, but text does not convert to the float in second place.
  EXPECT_FALSE(e.InvokeWithArgs(*t, "Place", {3, std::string("fast"), true, std::string("x")}));
  // The single-argument call is refused too, since Place needs four.
  EXPECT_FALSE(e.InvokeMethod(*t, "Place", 3));
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(app.Logged("Method Table.Place takes int, float, bool, string, not int, float"));
  EXPECT_TRUE(app.Logged(
      "Method Table.Place takes int, float, bool, string, not int, string, bool, string"));
  EXPECT_TRUE(app.Logged("Method Table.Place takes int, float, bool, string, not int"));
}

// Reads each registered value through the derived class's info and compares its kind, its static
// flag and its text. The enum reads as its number, so Angry gives 1; a list of strings becomes one
// string joined by commas; and text is quoted with its newline escaped.
TEST(ClassTable, FieldsReadAsTheirKindsByTheirOwnNames) {
  testing::TestApp app;
  app.Start();
  auto* t = SceneObject::Create("Board")->AddComponent<LaterTable>();
  const ClassInfo& info = t->GetClass();
  // One expected field: the name to look up, then what its FieldInfo and its printed value must
  // be.
  struct Row {
    const char* name;
    FieldKind kind;
    bool isStatic;
    std::string text;
  };
  const Row rows[] = {
      {"count", FieldKind::Int, false, "3"},
      {"speed", FieldKind::Float, false, "0.25"},
      {"ratio", FieldKind::Float, false, "0.5"},
      {"bOpen", FieldKind::Bool, false, "true"},
      {"label", FieldKind::String, false, "\"two\\nlines\""},
      {"spot", FieldKind::Vector2, false, "1,2"},
      {"place", FieldKind::Vector3, false, "1,2,3"},
      {"mood", FieldKind::Int, false, "1"},
      {"flags", FieldKind::IntList, false, "1,0,1"},
      {"pair", FieldKind::IntList, false, "4,5"},
      {"names", FieldKind::String, false, "\"a,b*c\""},
      {"tint", FieldKind::IntList, false, "255,128,0,255"},
      {"Shared", FieldKind::Int, true, "7"},
      {"plain", FieldKind::Int, true, "11"},
      {"when", FieldKind::String, true, "\"2024-03-14 17:06:07\""},
      {"score", FieldKind::Int, true, "42"},
      {"extra", FieldKind::Int, false, "1"},  // the class's own, before its base's
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const FieldInfo* f = info.FindField(row.name);
    // An assertion, not an expectation, because the next lines dereference the pointer.
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->kind, row.kind);
    EXPECT_EQ(f->isStatic, row.isStatic);
    // Class-wide readers ignore the component, so null is enough for them; a member reader
    // dereferences it and needs the real object.
    EXPECT_EQ(FieldValueText(f->read(row.isStatic ? nullptr : t)), row.text);
  }
  EXPECT_EQ(info.FindField("nothing"), nullptr);
  // Values follow the object and the class-wide value.
  t->count = 9;
  Table::Shared = 8;
  // Readers take the value at call time, so the new 9 appears without registering again. An int
  // arrives as long long inside the variant.
  EXPECT_EQ(std::get<long long>(info.FindField("count")->read(t)), 9);
  EXPECT_EQ(std::get<long long>(info.FindField("Shared")->read(nullptr)), 8);
}

// Neither class is used by the test before the look-up, so both must have been registered by the
// static initializers that the GB_DEFINE macros leave behind.
TEST(ClassTable, EveryLinkedClassIsKnownByNameFromTheStart) {
  const ClassInfo* never = ClassRegistry::Find("NeverMade");
  ASSERT_NE(never, nullptr);
  EXPECT_TRUE(never->IsA("Component"));
  const ClassInfo* values = ClassRegistry::Find("Values");
  ASSERT_NE(values, nullptr);
  EXPECT_TRUE(values->staticsOnly);
  EXPECT_EQ(FieldValueText(values->FindField("level")->read(nullptr)), "2");
}

// Log of the app events that watchers received, in order of arrival.
std::vector<std::string> pauses;

// Logs pause, quit and destruction, and leaves marks in PlayerPrefs so that a test can tell after
// a restart which callbacks ran.
class PauseWatcher : public Component {
  GB_CLASS(PauseWatcher, Component)
 public:
  void OnApplicationPause(bool paused) override {
    pauses.push_back(gameObject()->name() + (paused ? " paused" : " resumed"));
    // Written without a Save, so the value outlives a kill only if the engine saves after the
    // callbacks.
    if (paused) PlayerPrefs::SetInt("pausedAt", Time::frameCount());
  }
  void OnApplicationQuit() override { pauses.push_back("quit"); }
  void OnDestroy() override {
    pauses.push_back("destroyed");
    PlayerPrefs::SetInt("destroyed", 1);
    // Saved at once, so the key would be found after a restart if destruction had ever run.
    PlayerPrefs::Save();
  }
};
GB_DEFINE_CLASS(PauseWatcher) {}

// Disabling a component does not keep the event from it, so B is expected in the log, while the
// watcher on the inactive object Off is not. Killing and starting the app again then checks the
// store as it was saved.
TEST(AppEvents, PauseReachesEveryAwakeComponentAndSavesWhatTheyWrote) {
  SceneRegistry scenes;
  scenes.Register("First", 0, [] {
    SceneObject::Create("A")->AddComponent<PauseWatcher>();
    SceneObject::Create("B")->AddComponent<PauseWatcher>()->SetEnabled(false);  // disabled too
    SceneObject* off = SceneObject::Create("Off");
    off->AddComponent<PauseWatcher>();
    off->SetActive(false);
  });
  testing::TestApp app(&scenes);
  app.Start();
  pauses.clear();
  app.engine().SetApplicationPause(true);
  app.engine().SetApplicationPause(false);
  EXPECT_EQ(pauses, (std::vector<std::string>{"A paused", "B paused", "A resumed", "B resumed"}));
  // The pause saved the store: a crash now keeps the value.
  app.Kill();
  app.Start();
  // The frame count at the moment of the pause, right after Start.
  EXPECT_EQ(PlayerPrefs::GetInt("pausedAt"), 1);
}

// Kills the engine with an unsaved value pending, then restarts the app. An empty log shows that
// neither quit nor destroy callbacks ran, and the missing keys show that nothing was written on
// the way out.
TEST(AppEvents, AKilledAppRunsNothingAndSavesNothing) {
  SceneRegistry scenes;
  scenes.Register("First", 0, [] { SceneObject::Create("A")->AddComponent<PauseWatcher>(); });
  testing::TestApp app(&scenes);
  app.Start();
  PlayerPrefs::SetInt("unsaved", 1);
  pauses.clear();
  app.engine().Kill();
  EXPECT_FALSE(app.engine().running());
  app.Frames(1);  // nothing runs any more
  EXPECT_TRUE(pauses.empty());
  app.Kill();
  app.Start();
  EXPECT_TRUE(pauses.empty());
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
  EXPECT_FALSE(PlayerPrefs::HasKey("destroyed"));
}

// Letter case is ignored when reading a name, names without a key code give nullopt, and the
// reverse look-up gives the capital letter.
TEST(Keys, NamesReadInAnyCase) {
  EXPECT_EQ(KeyCodeFromName("Escape"), KeyCode::Escape);
  EXPECT_EQ(KeyCodeFromName("space"), KeyCode::Space);
  EXPECT_EQ(KeyCodeFromName("RETURN"), KeyCode::Return);
  EXPECT_EQ(KeyCodeFromName("q"), KeyCode::Q);
  EXPECT_EQ(KeyCodeFromName("Z"), KeyCode::Z);
  EXPECT_EQ(KeyCodeFromName("Mouse0"), std::nullopt);
  EXPECT_EQ(KeyCodeFromName("F1"), std::nullopt);
  EXPECT_STREQ(KeyCodeName(KeyCode::Q), "Q");
}

}  // namespace
}  // namespace gb
