/*
 * Pins the scoring rules at their boundaries, then the merge and the mean that work on the shared
 * record list. The rule tests are pure tables of input and expected grade. The list tests clear
 * the class-wide records before filling them and again at the end, so no test sees another's
 * records.
 */
#include "kitchen/mini_games/quality_manager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kitchen {

namespace {

// With a limit of 10 each grade spans two seconds, so the grade is ceil(remaining / 2): 8.01 gives
// ceil(4.005) = 5.
TEST(QualityRules, TimeLeftRuleWithTenSeconds) {
  struct Case {
    float remaining;
    Quality expected;
  };
  const Case cases[] = {
      {8.0f, Quality::Great},     // ceil of exactly 4
      {8.01f, Quality::Perfect},  //
      {2.0f, Quality::Failed},    // ceil of exactly 1
      {2.01f, Quality::OK},       //
      {6.0f, Quality::Good},      //
      {0.0f, Quality::Failed},    // completed as the countdown ran out
      {-1.5f, Quality::Failed},   // completed after it ran out
      {10.5f, Quality::Perfect},  // after a credited second: 6 is held to 5
  };
  for (const Case& c : cases) EXPECT_EQ(TimeLeftRule(c.remaining, 10), c.expected) << c.remaining;
}

TEST(QualityRules, AccuracyRuleBoundsAreInclusive) {
  struct Case {
    float d;
    Quality expected;
  };
  // The quotients are rounded floats, which decides the cases on a bound: 64.8f / 360 equals 0.18f
  // and is still Good, but 86.4f / 360 lands one float step above 0.24f and fails.
  const Case cases[] = {
      {0.0f, Quality::Perfect},
      {0.05f, Quality::Perfect},
      {0.0501f, Quality::Great},
      {0.12f, Quality::Great},
      {0.18f, Quality::Good},
      {0.24f, Quality::OK},
      {0.2401f, Quality::Failed},
      {18.0f / 360, Quality::Perfect},
      // 43.2f / 360 is 0.120000005, just above 0.12f.
      {43.2f / 360, Quality::Good},
      {64.8f / 360, Quality::Good},
      {86.4f / 360, Quality::Failed},
      {90.0f / 360, Quality::Failed},
  };
  for (const Case& c : cases) EXPECT_EQ(AccuracyRule(c.d), c.expected) << c.d;
}

TEST(QualityRules, PercentRoundsHalvesToEven) {
  struct Case {
    float finalQuality;
    int percent;
  };
  // The first two are exact halves in binary, 62.5 and 87.5, and so test the tie rule; 14 / 3 / 5
  // is about 93.3 and rounds down.
  const Case cases[] = {{0.625f, 62}, {0.875f, 88}, {14.0f / 3 / 5, 93},
                        {0.8f, 80},   {0.0f, 0},    {1.0f, 100}};
  for (const Case& c : cases) EXPECT_EQ(PercentOf(c.finalQuality), c.percent) << c.finalQuality;
  // With goal1Star 62 a run at 62.5 % still earns one star.
  EXPECT_EQ(StarsFor(PercentOf(0.625f), {62, 75, 88}), 1);
  EXPECT_EQ(StarsFor(80, {50, 70, 90}), 2);
  EXPECT_EQ(StarsFor(49, {50, 70, 90}), 0);
  EXPECT_EQ(StarsFor(90, {50, 70, 90}), 3);
}

// Runs the records through Append and NormalizeQualities and returns the remaining grades in
// order. The merged records stay in the shared list, so the calling test has to clear it.
std::vector<int> Merged(std::vector<std::pair<int, const char*>> records) {
  QualityManager::qualities->clear();
  for (auto [q, label] : records) QualityManager::Append(static_cast<Quality>(q), label);
  QualityManager::NormalizeQualities();
  std::vector<int> out;
  for (const QualityOfPhase& r : QualityManager::qualities.get())
    out.push_back(static_cast<int>(r.quality));
  return out;
}

TEST(QualityRules, MergeIsARunningPairwiseMeanWhereALaterFailedWins) {
  EXPECT_EQ(Merged({{5, "a"}, {5, "a"}, {3, "a"}}), std::vector<int>{4});
  // Each step drops its half: (4 + 5) / 2 is 4, twice, although the mean of all three is about
  // 4.67.
  EXPECT_EQ(Merged({{4, "a"}, {5, "a"}, {5, "a"}}), std::vector<int>{4});
  EXPECT_EQ(Merged({{5, "a"}, {1, "a"}}), std::vector<int>{1});
  // A Failed that comes first is averaged like any other grade: (1 + 5) / 2 = 3.
  EXPECT_EQ(Merged({{1, "a"}, {5, "a"}}), std::vector<int>{3});
  // Only neighbours merge.
  EXPECT_EQ(Merged({{5, "a"}, {2, "b"}, {4, "a"}, {4, "a"}}), (std::vector<int>{5, 2, 4}));
  QualityManager::qualities->clear();
}

TEST(QualityRules, FinalQualityCountsEveryRecordAndIsZeroWithoutOne) {
  QualityManager::qualities->clear();
  // No records (a result screen loaded directly): 0, never the NaN of 0 / 0.
  EXPECT_EQ(QualityManager::FinalQuality(), 0.0f);
  EXPECT_EQ(PercentOf(QualityManager::FinalQuality()), 0);
  // The labels are equal, but without NormalizeQualities all three records count: (5 + 5 + 4) / 3
  // / 5 is about 0.933.
  for (int q : {5, 5, 4}) QualityManager::Append(static_cast<Quality>(q), "x");
  EXPECT_NEAR(QualityManager::FinalQuality(), 14.0f / 3 / 5, 1e-6);
  QualityManager::qualities->clear();
}

}  // namespace
}  // namespace kitchen
