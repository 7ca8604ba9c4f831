#pragma once

#include <climits>

namespace gb {

// Every stored counter and balance (coins, apples, stars, scores, start counts) changes through
// these: at the ends of the int range the value stays there instead of wrapping around.
constexpr int SaturatingAdd(int value, int delta) {
  int sum = 0;
  if (__builtin_add_overflow(value, delta, &sum)) return delta > 0 ? INT_MAX : INT_MIN;
  return sum;
}

constexpr int SaturatingSubtract(int value, int delta) {
  int difference = 0;
  if (__builtin_sub_overflow(value, delta, &difference)) return delta < 0 ? INT_MAX : INT_MIN;
  return difference;
}

}  // namespace gb
