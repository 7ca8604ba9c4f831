/*
 * Checks the clamping add and subtract at compile time, then runs a table of operand pairs through
 * both functions, comparing each result with its own expected value.
 */
#include "engine/math/saturating.h"

#include <gtest/gtest.h>

#include <climits>

namespace gb {
namespace {

static_assert(SaturatingAdd(INT_MAX, 1) == INT_MAX);
static_assert(SaturatingSubtract(INT_MIN, 1) == INT_MIN);

TEST(SaturatingTest, StopsAtBothEndsOfTheIntRange) {
  struct Case {
    int value;
    int delta;
    int sum;
    int difference;
  };
  // The rows around INT_MIN pin down the exact edge: -1 - INT_MIN is INT_MAX without clamping,
  // while 0 - INT_MIN is one too large and clamps to it.
  const Case cases[] = {
      {0, 0, 0, 0},
      {120, 500, 620, -380},
      {INT_MAX, 1, INT_MAX, INT_MAX - 1},
      {INT_MAX, 5000, INT_MAX, INT_MAX - 5000},
      {INT_MAX - 1, 1, INT_MAX, INT_MAX - 2},
      {INT_MAX - 10, 100, INT_MAX, INT_MAX - 110},
      {INT_MAX, INT_MAX, INT_MAX, 0},
      {INT_MIN, -1, INT_MIN, INT_MIN + 1},
      {INT_MIN, 1, INT_MIN + 1, INT_MIN},
      {INT_MIN + 1, -5, INT_MIN, INT_MIN + 6},
      {INT_MIN, INT_MIN, INT_MIN, 0},
      {INT_MIN, INT_MAX, -1, INT_MIN},
      {INT_MAX, INT_MIN, -1, INT_MAX},
      {-1, INT_MIN, INT_MIN, INT_MAX},
      {0, INT_MIN, INT_MIN, INT_MAX},
      {1, INT_MIN, INT_MIN + 1, INT_MAX},
  };
  for (const Case& c : cases) {
    // Adds the operand pair to a failure message, since all rows share the same two expectations.
    SCOPED_TRACE(std::to_string(c.value) + " and " + std::to_string(c.delta));
    EXPECT_EQ(SaturatingAdd(c.value, c.delta), c.sum);
    EXPECT_EQ(SaturatingSubtract(c.value, c.delta), c.difference);
  }
}

}  // namespace
}  // namespace gb
