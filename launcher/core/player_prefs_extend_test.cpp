/*
 * Checks the array preferences against the raw stored text, in both directions: setters are
 * compared with the exact joined string, and getters are fed strings written straight into
 * PlayerPrefs. Between them the cases cover empty arrays, absent keys, default filling, parts that
 * do not convert and the three-element vector. Each test gets a started app from the fixture, and
 * the preference calls are made after that start.
 */
#include "launcher/core/player_prefs_extend.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/testing/test_app.h"

namespace launcher {

using namespace gb;
namespace {

// The app is given a pointer to the registry, so scenes is declared first and is destroyed after
// app.
struct PlayerPrefsExtendTest : ::testing::Test {
  SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;
  void SetUp() override {
    // A scene with nothing in it gives the app something to start in without touching the
    // preferences under test.
    scenes.Register("Empty", 0, [] {});
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    app->Start();
  }
  // The fallback text tells an absent key from one that holds an empty string.
  static std::string Stored(const std::string& key) {
    return PlayerPrefs::GetString(key, "<none>");
  }
};

TEST_F(PlayerPrefsExtendTest, ArraysAreStoredAsJoinedText) {
  struct Case {
    const char* what;
    // A callable rather than a value, because the rows store different element types through
    // different setters.
    std::function<bool()> set;
    const char* stored;
  };
  const Case cases[] = {
      {"one int", [] { return PlayerPrefsExtend::SetIntArray("k", {7}); }, "7"},
      {"ints with a negative",
       [] {
         return PlayerPrefsExtend::SetIntArray("k", {1, 0, -2});
       },
       "1|0|-2"},
      {"bools",
       [] {
         return PlayerPrefsExtend::SetBoolArray("k", {true, false});
       },
       "True|False"},
      {"floats, seven digits",
       [] {
         return PlayerPrefsExtend::SetFloatArray("k", {0.5f, 1.0f / 3.0f, -2.0f});
       },
       "0.5|0.3333333|-2"},
      {"strings, line breaks",
       [] {
         return PlayerPrefsExtend::SetStringArray("k", {"a", "b c"});
       },
       "a\nb c"},
      {"strings, own separator",
       [] {
         return PlayerPrefsExtend::SetStringArray("k", ',', {"x", "", "y"});
       },
       "x,,y"},
      {"vector", [] { return PlayerPrefsExtend::SetVector3("k", Vector3(1, 2.5f, -3)); },
       "1|2.5|-3"},
  };
  for (const Case& c : cases) {
    // Without this, a setter that wrote nothing could be judged by the text the row before it left
    // behind.
    PlayerPrefs::DeleteKey("k");
    EXPECT_TRUE(c.set()) << c.what;
    EXPECT_EQ(Stored("k"), c.stored) << c.what;
  }
}

TEST_F(PlayerPrefsExtendTest, EmptyArraysStoreNothingAndKeepTheOldValue) {
  // The old text shows that a refused array neither clears nor deletes the key.
  PlayerPrefs::SetString("k", "old");
  EXPECT_FALSE(PlayerPrefsExtend::SetIntArray("k", {}));
  EXPECT_FALSE(PlayerPrefsExtend::SetFloatArray("k", {}));
  EXPECT_FALSE(PlayerPrefsExtend::SetBoolArray("k", {}));
  EXPECT_FALSE(PlayerPrefsExtend::SetStringArray("k", {}));
  EXPECT_FALSE(PlayerPrefsExtend::SetStringArray("k", '|', {}));
  EXPECT_EQ(Stored("k"), "old");
}

TEST_F(PlayerPrefsExtendTest, AbsentKeysReadEmptyOrDefaultFilledAndStayAbsent) {
  EXPECT_TRUE(PlayerPrefsExtend::GetIntArray("none").empty());
  EXPECT_TRUE(PlayerPrefsExtend::GetFloatArray("none").empty());
  EXPECT_TRUE(PlayerPrefsExtend::GetBoolArray("none").empty());
  EXPECT_TRUE(PlayerPrefsExtend::GetStringArray("none").empty());
  // A key that was never written gives ten zeros; the check further down makes sure that this read
  // did not create it.
  EXPECT_EQ(PlayerPrefsExtend::GetIntArray("TheRecordNumber", 0, 10), std::vector<int>(10, 0));
  EXPECT_EQ(PlayerPrefsExtend::GetFloatArray("none", 1.5f, 2), (std::vector<float>{1.5f, 1.5f}));
  EXPECT_EQ(PlayerPrefsExtend::GetBoolArray("none", true, 3), (std::vector<bool>(3, true)));
  EXPECT_EQ(PlayerPrefsExtend::GetStringArray("none", "x", 2),
            (std::vector<std::string>{"x", "x"}));
  EXPECT_EQ(PlayerPrefsExtend::GetStringArray("none", ';', "y", 1),
            (std::vector<std::string>{"y"}));
  // Sizes of zero and below both give an empty vector instead of an impossible allocation.
  EXPECT_TRUE(PlayerPrefsExtend::GetIntArray("none", 5, 0).empty());
  EXPECT_TRUE(PlayerPrefsExtend::GetIntArray("none", 5, -3).empty());
  EXPECT_FALSE(PlayerPrefs::HasKey("TheRecordNumber"));
  EXPECT_FALSE(PlayerPrefs::HasKey("none"));
}

TEST_F(PlayerPrefsExtendTest, PresentKeysReadWhatIsStoredNotTheDefault) {
  PlayerPrefs::SetString("k", "3|-4");
  // Two elements come back although the default asks for ten, so the default is not used for
  // padding.
  EXPECT_EQ(PlayerPrefsExtend::GetIntArray("k", 0, 10), (std::vector<int>{3, -4}));
  PlayerPrefs::SetString("b", "true|FALSE| True ");
  // The conversion accepts either letter case and surrounding spaces, which is wider than the
  // "True" and "False" that the setter writes.
  EXPECT_EQ(PlayerPrefsExtend::GetBoolArray("b"), (std::vector<bool>{true, false, true}));
  PlayerPrefs::SetString("f", "0.25|1E+20");
  // 1E+20 is the form FloatText gives to large values, so this covers reading the setter's own
  // output.
  EXPECT_EQ(PlayerPrefsExtend::GetFloatArray("f", 9, 1), (std::vector<float>{0.25f, 1e20f}));
}

TEST_F(PlayerPrefsExtendTest, StringsSplitAtEverySeparatorKeepingEmptyParts) {
  PlayerPrefs::SetString("s", "a\n\nb");
  EXPECT_EQ(PlayerPrefsExtend::GetStringArray("s"), (std::vector<std::string>{"a", "", "b"}));
  // Nothing is escaped: a separator inside an element splits it.
  PlayerPrefsExtend::SetStringArray("s", '|', {"a|b", "c"});
  EXPECT_EQ(PlayerPrefsExtend::GetStringArray("s", '|'), (std::vector<std::string>{"a", "b", "c"}));
  // A key that holds "" is present, so it reads as one empty string; an absent key reads as an
  // empty vector.
  PlayerPrefs::SetString("s", "");
  EXPECT_EQ(PlayerPrefsExtend::GetStringArray("s"), (std::vector<std::string>{""}));
}

TEST_F(PlayerPrefsExtendTest, PartsThatDoNotConvertRaiseTheConversionError) {
  // In order: an empty part between bars, no text at all, a letter, a fraction, and a number too
  // large for an int.
  const char* bad[] = {"1||2", "", "1|x", "1.5", "99999999999"};
  for (const char* text : bad) {
    PlayerPrefs::SetString("k", text);
    EXPECT_THROW(PlayerPrefsExtend::GetIntArray("k"), FormatError) << text;
    // The default does not hide a bad value: the key exists, so the stored text is parsed and
    // raises just the same.
    EXPECT_THROW(PlayerPrefsExtend::GetIntArray("k", 0, 10), FormatError) << text;
    // A failed read must leave the stored text as it was, neither repaired nor removed.
    EXPECT_EQ(Stored("k"), text);
  }
  PlayerPrefs::SetString("b", "True|yes");
  EXPECT_THROW(PlayerPrefsExtend::GetBoolArray("b"), FormatError);
  PlayerPrefs::SetString("f", "1|a");
  EXPECT_THROW(PlayerPrefsExtend::GetFloatArray("f"), FormatError);
}

TEST_F(PlayerPrefsExtendTest, VectorNeedsThreeElements) {
  struct Case {
    const char* stored;
    Vector3 expected;
  };
  // Two parts are too few and give the zero vector, not a partly filled one; with four parts the
  // last is dropped.
  const Case cases[] = {{"1|2", {0, 0, 0}}, {"1|2|3|4", {1, 2, 3}}, {"-1|0.5|7", {-1, 0.5f, 7}}};
  for (const Case& c : cases) {
    PlayerPrefs::SetString("v", c.stored);
    Vector3 v = PlayerPrefsExtend::GetVector3("v");
    EXPECT_EQ(v.x, c.expected.x) << c.stored;
    EXPECT_EQ(v.y, c.expected.y) << c.stored;
    EXPECT_EQ(v.z, c.expected.z) << c.stored;
  }
  Vector3 none = PlayerPrefsExtend::GetVector3("absent");
  EXPECT_EQ(none.x, 0);
  EXPECT_EQ(none.y, 0);
  EXPECT_EQ(none.z, 0);
  PlayerPrefsExtend::SetVector3("v", Vector3(0.1f, 2, 3));
  // The value went through seven-digit text, so the comparison allows a few units of rounding
  // instead of asking for identical bits.
  EXPECT_FLOAT_EQ(PlayerPrefsExtend::GetVector3("v").x, 0.1f);
}

}  // namespace
}  // namespace launcher
