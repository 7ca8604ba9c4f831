/*
 * Checks the text form of doubles in both directions, then the preference helpers that use it. The
 * second test is one sequence on a running app: stored keys and the advanced clock carry over from
 * step to step, so its order matters.
 */
#include "arcade/knife/c_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace arcade {

using namespace gb;
namespace {

TEST(CUtils, DoublesKeepTheirShortestRoundTripText) {
  // Several cases sit at the borders between the forms: 0.0001 and 123456789012345 are still
  // plain, while 0.00001 and 1e15 take an exponent. The largest double and the smallest subnormal
  // cover the ends of the range.
  const std::pair<double, const char*> cases[] = {
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {-2.5, "-2.5"},
      {1767225600.5, "1767225600.5"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {5e-324, "5E-324"},
      {0, "0"},
  };
  for (auto [value, text] : cases) {
    EXPECT_EQ(CUtils::DoubleToString(value), text) << value;
    EXPECT_EQ(CUtils::StringToDouble(text), value) << text;
  }
}

TEST(CUtils, StoredDoublesBoolsAndActionTimes) {
  gb::testing::TestApp app;
  app.Start();
  EXPECT_EQ(CUtils::GetDouble("d", 7.5), 7.5);  // absent
  // The key now exists, so its empty text gives 0 and the default of 7.5 is not used.
  PlayerPrefs::SetString("d", "");
  EXPECT_EQ(CUtils::GetDouble("d", 7.5), 0);
  // This sum is not the double nearest to 0.3, so it needs all seventeen digits to read back
  // equal.
  CUtils::SetDouble("d", 0.1 + 0.2);
  EXPECT_EQ(PlayerPrefs::GetString("d"), "0.30000000000000004");
  EXPECT_EQ(CUtils::GetDouble("d"), 0.1 + 0.2);
  PlayerPrefs::SetString("d", "soon");
  EXPECT_EQ(CUtils::GetDouble("d"), 0);
  EXPECT_TRUE(app.Logged("Not a number: 'soon'; read as 0"));

  EXPECT_TRUE(CUtils::GetBool("b", true));
  CUtils::SetBool("b", false);
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 0);
  EXPECT_FALSE(CUtils::GetBool("b", true));

  // The engine's clock started at 2026-01-01 00:00:00, a frame ago.
  const double now = CUtils::GetCurrentTime();
  EXPECT_NEAR(now, 1767225600, 0.1);
  EXPECT_DOUBLE_EQ(CUtils::GetCurrentTimeInDays(), now / 86400);
  EXPECT_DOUBLE_EQ(CUtils::GetCurrentTimeInMills(), now * 1000);
  EXPECT_EQ(CUtils::GetActionDeltaTime("gift"), 0);
  EXPECT_TRUE(CUtils::IsActionAvailable("gift", 60, true));
  EXPECT_FALSE(PlayerPrefs::HasKey("gift_time"));
  EXPECT_FALSE(CUtils::IsActionAvailable("gift", 60, false));  // stamps now
  EXPECT_EQ(PlayerPrefs::GetString("gift_time"), CUtils::DoubleToString(now));
  // Only 59 whole seconds have passed, one short of the wait.
  app.engine().appClock().Advance(59.9);
  EXPECT_FALSE(CUtils::IsActionAvailable("gift", 60, false));
  EXPECT_NEAR(CUtils::GetActionDeltaTime("gift"), 59.9, 1e-6);
  app.engine().appClock().Advance(0.1);
  EXPECT_TRUE(CUtils::IsActionAvailable("gift", 60, false));
  CUtils::SetActionTime("gift", 12.25);
  EXPECT_EQ(CUtils::GetActionTime("gift"), 12.25);
}

}  // namespace
}  // namespace arcade
