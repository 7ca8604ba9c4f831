/*
 * Holds a colour as four bytes or as four floats and converts implicitly in both directions. Float
 * arithmetic works channel by channel, alpha included, and leaves results unclamped, so a sum can
 * exceed 1 until it is converted to bytes. Bytes are divided by 255 on the way up and rounded on
 * the way down, which makes that round trip lossless.
 */
#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/math/mathf.h"

namespace gb {

// 8-bit RGBA. Default-constructed it is transparent black.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}

  friend constexpr bool operator==(const Color32&, const Color32&) = default;

  // t is clamped to [0, 1] (NaN counts as 0); each channel is truncated, not rounded.
  static constexpr Color32 Lerp(Color32 a, Color32 b, float t) {
    t = t > 0 ? Mathf::Min(t, 1.0f) : 0.0f;  // NaN -> 0
    auto mix = [t](uint8_t from, uint8_t to) {
      // The difference is taken as an int, so a falling channel gets a negative step instead of
      // wrapping: 200 to 100 at t = 0.25 gives 175.
      return static_cast<uint8_t>(static_cast<float>(from) + (to - from) * t);
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
  }
};

// Linear RGBA floats. Default-constructed it is clear (0, 0, 0, 0); the three-channel
// constructor makes an opaque colour.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
  constexpr Color(Color32 c)  // NOLINT: implicit on purpose
      : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
  // Each channel clamped to 0..1, then round(x * 255) half to even.
  constexpr operator Color32() const {  // NOLINT: implicit on purpose
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
  }

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  // Yellow is slightly warm, (1, 235/255, 4/255), not (1, 1, 0).
  static constexpr Color yellow() { return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0, 0, 0, 0}; }

  // Returns a reference, so c[3] = 0.5f writes the alpha; an index outside 0 to 3 throws.
  constexpr float& operator[](int i) {
    switch (i) {
      case 0:
        return r;
      case 1:
        return g;
      case 2:
        return b;
      case 3:
        return a;
    }
    throw std::out_of_range("Invalid Color index");
  }
  constexpr float operator[](int i) const {
    switch (i) {
      case 0:
        return r;
      case 1:
        return g;
      case 2:
        return b;
      case 3:
        return a;
    }
    throw std::out_of_range("Invalid Color index");
  }

  friend constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
  }
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  // Alpha is scaled too: red() * 0.5f is (0.5, 0, 0, 0.5).
  friend constexpr Color operator*(Color x, float d) {
    return {x.r * d, x.g * d, x.b * d, x.a * d};
  }
  friend constexpr Color operator*(float d, Color x) { return x * d; }
  friend constexpr Color operator/(Color x, float d) {
    return {x.r / d, x.g / d, x.b / d, x.a / d};
  }
  constexpr Color& operator+=(Color y) { return *this = *this + y; }
  constexpr Color& operator-=(Color y) { return *this = *this - y; }
  constexpr Color& operator*=(Color y) { return *this = *this * y; }
  constexpr Color& operator*=(float d) { return *this = *this * d; }
  // Exact comparison.
  friend constexpr bool operator==(const Color&, const Color&) = default;

  // Extrapolates when t lies outside 0 to 1: a channel going from 0.2 to 0.4 reaches 0.6 at t = 2.
  static constexpr Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  static constexpr Color Lerp(Color x, Color y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
  }

 private:
  // Rounds with plain arithmetic, so the conversion also works in constant expressions and does
  // not depend on the floating-point rounding mode.
  static constexpr uint8_t ToByte(float v) {
    // Comparisons with NaN are false, so a test written as v <= 0 would let NaN through to the
    // integer cast below.
    if (!(v > 0)) return 0;  // also NaN
    // Also catches infinity, and keeps i at 254 or less so that the increment below cannot pass
    // 255.
    if (v >= 1) return 255;
    float s = v * 255.0f;  // in (0, 255): s - trunc(s) is exact
    int i = static_cast<int>(s);
    float frac = s - static_cast<float>(i);
    // An input of 0.5 scales to 127.5, an exact tie; 127 is odd, so it becomes 128.
    if (frac > 0.5f || (frac == 0.5f && (i & 1))) ++i;
    return static_cast<uint8_t>(i);
  }
};

}  // namespace gb
