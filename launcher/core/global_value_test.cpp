/*
 * Checks GlobalValue against a running test app, comparing what the properties return with what
 * the preferences store holds under the literal keys. The cases cover defaults, direct writes,
 * saturation of the apple balance, repair of the flag row and the round trip of the draw times.
 * Spelling the keys out here means that renaming one in the class, which would orphan players'
 * saved values, fails a test.
 */
#include "launcher/core/global_value.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "engine/testing/test_app.h"
#include "launcher/core/player_prefs_extend.h"

namespace launcher {

using namespace gb;
namespace {

// Starts an app with one empty scene for each test. The registry is declared before the app, so it
// is destroyed after the app that was given its address.
struct GlobalValueTest : ::testing::Test {
  SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;
  void SetUp() override {
    scenes.Register("Empty", 0, [] {});
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    app->Start();
  }
};

TEST_F(GlobalValueTest, HostFlagsStoreTheirDefaultWhenFirstRead) {
  EXPECT_EQ(GlobalValue::UITpyeAppear(), 1);
  EXPECT_EQ(GlobalValue::VideoAppear(), 0);
  EXPECT_EQ(GlobalValue::CommentAppear(), 0);
  // The fallback of -1 tells a stored 0 from an absent key, which would otherwise both read as 0.
  EXPECT_EQ(PlayerPrefs::GetInt("uiTpyeAppear", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("videoAppear", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("commentAppear", -1), 0);
  // The other values read their default and leave the store alone.
  EXPECT_EQ(GlobalValue::GetNoTest_BL(), 100);
  EXPECT_EQ(GlobalValue::GetShowAdsLevel(), 0);
  EXPECT_EQ(GlobalValue::Apple(), 0);
  EXPECT_EQ(GlobalValue::SevenDayValue(), 0);
  EXPECT_FALSE(GlobalValue::AllSoundPlay());
  // Checked after the reads above, so a read that stored its default would show up here.
  for (const char* key :
       {"getNoTest_BL", "getShowAdsLevel", "apple", "sevenDayValue", "allSoundPlay"})
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

TEST_F(GlobalValueTest, WritesGoToTheirKeysAtOnce) {
  GlobalValue::UITpyeAppear = 2;
  GlobalValue::VideoAppear = 1;
  GlobalValue::CommentAppear = 1;
  GlobalValue::GetNoTest_BL = 40;
  GlobalValue::GetShowAdsLevel = 3;
  GlobalValue::AllSoundPlay = true;
  EXPECT_EQ(PlayerPrefs::GetInt("uiTpyeAppear"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("videoAppear"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("commentAppear"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("getNoTest_BL"), 40);
  EXPECT_EQ(PlayerPrefs::GetInt("getShowAdsLevel"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("allSoundPlay"), 1);
  GlobalValue::AllSoundPlay = false;
  // Switching off must store a 0; a deleted key would give -1 here.
  EXPECT_EQ(PlayerPrefs::GetInt("allSoundPlay", -1), 0);
}

TEST_F(GlobalValueTest, OnlyAStoredOneReadsAsSoundOn) {
  // The switch compares with 1 exactly, so 2 and -1 read as off although they are not zero.
  for (auto [stored, on] :
       {std::pair{1, true}, std::pair{2, false}, std::pair{0, false}, std::pair{-1, false}}) {
    PlayerPrefs::SetInt("allSoundPlay", stored);
    EXPECT_EQ(GlobalValue::AllSoundPlay(), on) << stored;
  }
}

// Mend: the apple balance stops at the ends of the int range instead of wrapping around.
TEST_F(GlobalValueTest, AppleBalanceStopsAtTheEndsOfTheIntRange) {
  // The subtraction starts from the result of the addition, not from stored.
  struct Case {
    int stored;
    int added;       // by +=
    int subtracted;  // then by -=
    int afterAdd;
    int afterSubtract;
  };
  // The last two rows probe INT_MIN, which has no positive int counterpart: INT_MIN - INT_MIN is
  // 0, and -1 - INT_MIN is exactly INT_MAX. Subtracting by adding the negated value would overflow
  // on both.
  const Case cases[] = {
      {INT_MAX - 50, 100, 0, INT_MAX, INT_MAX},
      {INT_MAX, 100, -100, INT_MAX, INT_MAX},
      {INT_MAX, INT_MAX, INT_MIN, INT_MAX, INT_MAX},
      {INT_MIN + 10, -100, 100, INT_MIN, INT_MIN},
      {INT_MIN, INT_MIN, 1, INT_MIN, INT_MIN},
      {0, INT_MIN, INT_MIN, INT_MIN, 0},
      {-1, 0, INT_MIN, -1, INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " + " + std::to_string(c.added) + " - " +
                 std::to_string(c.subtracted));
    GlobalValue::Apple = c.stored;
    GlobalValue::Apple += c.added;
    EXPECT_EQ(PlayerPrefs::GetInt("apple"), c.afterAdd);
    GlobalValue::Apple -= c.subtracted;
    EXPECT_EQ(PlayerPrefs::GetInt("apple"), c.afterSubtract);
  }
}

// Mend: a stored row that does not convert or has another length must not stop a holder.
TEST_F(GlobalValueTest, FlagRowLoadsAsTenFlagsWhateverIsStored) {
  // The flag logged is true for each row that had to be repaired; an absent row gives ten zeros
  // without a log line.
  struct Case {
    const char* stored;  // nullptr: absent
    std::vector<int> loaded;
    bool logged;
  };
  // The short and long rows keep their leading flags. An empty text or an empty element, as in
  // "1||1", fails the whole row, so even its valid ones are lost.
  const Case cases[] = {
      {nullptr, std::vector<int>(10, 0), false},
      {"0|1|0|0|0|0|1|0|0|0", {0, 1, 0, 0, 0, 0, 1, 0, 0, 0}, false},
      {"1|0|1", {1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, true},
      {"0|0|0|0|0|0|1|0|0|0|1|1", {0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, true},
      {"garbage", std::vector<int>(10, 0), true},
      {"", std::vector<int>(10, 0), true},
      {"1||1", std::vector<int>(10, 0), true},
  };
  for (const Case& c : cases) {
    // Clears the row left by the previous case, so that the nullptr case really finds no key.
    PlayerPrefs::DeleteKey("TheRecordNumber");
    if (c.stored) PlayerPrefs::SetString("TheRecordNumber", c.stored);
    // Without this, a line logged by an earlier case would satisfy the check for a later one.
    app->engine().log().Clear();
    GlobalValue::LoadTheRecordNumber();
    EXPECT_EQ(GlobalValue::TheRecordNumber.get(), c.loaded) << (c.stored ? c.stored : "absent");
    EXPECT_EQ(app->Logged("TheRecordNumber: stored"), c.logged) << (c.stored ? c.stored : "absent");
    // Reading never writes.
    EXPECT_EQ(PlayerPrefs::HasKey("TheRecordNumber"), c.stored != nullptr);
  }
}

// Mend: the log line quotes a huge stored row only in part.
TEST_F(GlobalValueTest, AHugeStoredFlagRowIsQuotedInPart) {
  PlayerPrefs::SetString("TheRecordNumber", std::string(100000, 'z'));
  app->engine().log().Clear();
  GlobalValue::LoadTheRecordNumber();
  // Exactly one line: the zeros that replace the row already number ten, so the length message
  // must not follow.
  ASSERT_EQ(app->engine().log().lines().size(), 1u);
  // The excerpt keeps 200 characters and counts the rest: 100000 - 200 = 99800.
  EXPECT_EQ(app->engine().log().lines()[0].text,
            "TheRecordNumber: stored \"" + std::string(200, 'z') +
                "…(99800 more)\" does not convert, read as ten zeros");
}

TEST_F(GlobalValueTest, SettingASlotStoresTheWholeRow) {
  // The load pads the two flags to ten in memory only; setting slot 6 then writes all ten back.
  PlayerPrefs::SetString("TheRecordNumber", "1|1");
  GlobalValue::LoadTheRecordNumber();
  GlobalValue::SetTheRecordNumberSlot(6, 1);
  EXPECT_EQ(PlayerPrefs::GetString("TheRecordNumber"), "1|1|0|0|0|0|1|0|0|0");
}

TEST_F(GlobalValueTest, DrawTimesReadBackWhatWasStored) {
  PlayerPrefs::SetString("LastChoujiangTime", "2024/03/14 17:06:07");
  GlobalValue::ReadLastChoujiangTime();
  EXPECT_EQ(GlobalValue::DateText(GlobalValue::LastChoujiangTime.get()), "2024/03/14 17:06:07");
  EXPECT_TRUE(app->Logged("读取上次抽奖时间：2024/03/14 17:06:07"));

  PlayerPrefs::SetString("LastAutoOpenChoujiangTime", "not a date");
  // Taken before the read, to show that a failed parse leaves the time alone.
  gb::DateTime before = GlobalValue::LastAutoOpenChoujiangTime.get();
  GlobalValue::ReadLastAutoOpenChoujiangTime();
  EXPECT_TRUE(app->Logged("bug"));
  EXPECT_EQ(GlobalValue::LastAutoOpenChoujiangTime.get(), before);

  // The failed read of the other time must not have disturbed this one, so the same text is stored
  // again.
  GlobalValue::RefreshLastChoujiangTime();
  EXPECT_EQ(PlayerPrefs::GetString("LastChoujiangTime"), "2024/03/14 17:06:07");
  EXPECT_TRUE(app->Logged("保存抽奖时间：2024/03/14 17:06:07"));
}

TEST_F(GlobalValueTest, AnAbsentDrawTimeIsSetAndStored) {
  GlobalValue::ReadLastChoujiangTime();
  std::string stored = PlayerPrefs::GetString("LastChoujiangTime");
  // A day before the app's clock (2026-01-01 00:00:00 in tests).
  EXPECT_EQ(stored, "2025/12/31 00:00:00");
  gb::DateTime parsed;
  ASSERT_TRUE(GlobalValue::ParseDate(stored, parsed)) << stored;
  // The static and the store must agree, since the new time is stored from the static.
  EXPECT_EQ(stored, GlobalValue::DateText(GlobalValue::LastChoujiangTime.get()));
  EXPECT_TRUE(app->Logged("保存抽奖时间：" + stored));
}

}  // namespace
}  // namespace launcher
