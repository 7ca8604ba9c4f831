#pragma once

#include <climits>
#include <cmath>
#include <concepts>
#include <initializer_list>
#include <limits>

// Scalar helpers. Lerp clamps t to [0, 1], Sign(0) is 1, Round rounds half to even; each
// function says its own rule.
namespace gb::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI * 2.0f / 360.0f;
inline constexpr float Rad2Deg = 1.0f / Deg2Rad;
// Smallest positive float: a guard for "exactly zero", not a tolerance.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

namespace internal {
// Float to int without UB: NaN gives 0, out-of-range values saturate.
constexpr int SaturatingInt(float f) {
  if (!(f == f)) return 0;
  if (f >= 2147483648.0f) return INT_MAX;
  if (f <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(f);
}
}  // namespace internal

// The integer overloads are templates so that mixed calls such as Clamp(someFloat, 0, 1) pick
// the float version instead of being ambiguous.
constexpr float Abs(float f) {
  return f < 0 ? -f : f;
}
template <std::signed_integral T>
constexpr T Abs(T v) {
  return v < 0 ? -v : v;
}

constexpr float Min(float a, float b) {
  return a < b ? a : b;
}
constexpr float Max(float a, float b) {
  return a > b ? a : b;
}
template <std::integral T>
constexpr T Min(T a, T b) {
  return a < b ? a : b;
}
template <std::integral T>
constexpr T Max(T a, T b) {
  return a > b ? a : b;
}

// Empty lists give 0.
constexpr float Min(std::initializer_list<float> values) {
  if (values.size() == 0) return 0;
  float m = *values.begin();
  for (float v : values) m = v < m ? v : m;
  return m;
}
constexpr float Max(std::initializer_list<float> values) {
  if (values.size() == 0) return 0;
  float m = *values.begin();
  for (float v : values) m = v > m ? v : m;
  return m;
}
template <std::integral T>
constexpr T Min(std::initializer_list<T> values) {
  if (values.size() == 0) return 0;
  T m = *values.begin();
  for (T v : values) m = v < m ? v : m;
  return m;
}
template <std::integral T>
constexpr T Max(std::initializer_list<T> values) {
  if (values.size() == 0) return 0;
  T m = *values.begin();
  for (T v : values) m = v > m ? v : m;
  return m;
}

// min is checked first; bounds are not swapped.
constexpr float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
template <std::integral T>
constexpr T Clamp(T value, T min, T max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
constexpr float Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}

constexpr float Sign(float f) {
  return f >= 0 ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
constexpr float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

constexpr float MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// Hermite ease between from and to; t is clamped.
constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

constexpr bool Approximately(float a, float b) {
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8);
}

inline float Sqrt(float f) {
  return std::sqrt(f);
}
inline float Pow(float f, float p) {
  return std::pow(f, p);
}
inline float Exp(float p) {
  return std::exp(p);
}
inline float Log(float f) {
  return std::log(f);
}
inline float Log(float f, float base) {
  return std::log(f) / std::log(base);
}
inline float Log10(float f) {
  return std::log10(f);
}
inline float Sin(float f) {
  return std::sin(f);
}
inline float Cos(float f) {
  return std::cos(f);
}
inline float Tan(float f) {
  return std::tan(f);
}
inline float Asin(float f) {
  return std::asin(f);
}
inline float Acos(float f) {
  return std::acos(f);
}
inline float Atan(float f) {
  return std::atan(f);
}
inline float Atan2(float y, float x) {
  return std::atan2(y, x);
}
inline float Floor(float f) {
  return std::floor(f);
}
inline float Ceil(float f) {
  return std::ceil(f);
}
// Half to even (2.5 -> 2, 3.5 -> 4): nearbyint under the default rounding mode, which the
// engine never changes.
inline float Round(float f) {
  return std::nearbyint(f);
}
inline int FloorToInt(float f) {
  return internal::SaturatingInt(std::floor(f));
}
inline int CeilToInt(float f) {
  return internal::SaturatingInt(std::ceil(f));
}
inline int RoundToInt(float f) {
  return internal::SaturatingInt(std::nearbyint(f));
}

// Wraps t into [0, length]; negative t wraps from the top (Repeat(-1, 3) == 2).
inline float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}
// Shortest signed difference in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}
inline float LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

// Critically damped spring towards target; never overshoots it. deltaTime comes first because
// the engine has no implicit frame time here.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float deltaTime, float maxSpeed = Infinity);

}  // namespace gb::Mathf
