#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/math/color.h"

// The texel rules every painting tool shares. Used by the tools' sources only, which are built
// without fused multiply-adds (the blend's truncated bytes depend on it).
namespace DaubCanvas::texel {

// Alpha not 0 while R, G and B are all 0.
inline bool IsBlack(const uint8_t* p) {
  return p[3] != 0 && p[0] == 0 && p[1] == 0 && p[2] == 0;
}

inline void Copy(uint8_t* dst, const uint8_t* src) {
  dst[0] = src[0];
  dst[1] = src[1];
  dst[2] = src[2];
  dst[3] = src[3];
}

inline void Copy(uint8_t* dst, gb::Color32 c) {
  dst[0] = c.r;
  dst[1] = c.g;
  dst[2] = c.b;
  dst[3] = c.a;
}

// Each channel moves towards the source by t (clamped to 0..1) in single precision, truncated:
// old + (source - old) * t, the product rounded before the sum (the four channels at once where
// the processor has the vector instructions: the same operations, so the same bytes).
inline void Blend(uint8_t* dst, const uint8_t* src, float t) {
  t = t > 0 ? (t < 1 ? t : 1.0f) : 0.0f;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  auto widen = [zero](const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    __m128i b = _mm_cvtsi32_si128(static_cast<int>(v));
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(b, zero), zero));
  };
  const __m128 old = widen(dst), source = widen(src);
  const __m128 moved = _mm_add_ps(old, _mm_mul_ps(_mm_sub_ps(source, old), _mm_set1_ps(t)));
  __m128i bytes = _mm_cvttps_epi32(moved);
  bytes = _mm_packus_epi16(_mm_packs_epi32(bytes, zero), zero);
  const uint32_t out = static_cast<uint32_t>(_mm_cvtsi128_si32(bytes));
  std::memcpy(dst, &out, 4);
#else
  for (int c = 0; c < 4; ++c) {
    float old = static_cast<float>(dst[c]);
    float moved = old + (static_cast<float>(src[c]) - old) * t;
    dst[c] = static_cast<uint8_t>(static_cast<int>(moved));
  }
#endif
}

inline void Blend(uint8_t* dst, gb::Color32 c, float t) {
  const uint8_t src[4] = {c.r, c.g, c.b, c.a};
  Blend(dst, src, t);
}

// The texel of a pattern stored column by column (texel (x, y) at (x * height + y) * 4) that
// canvas texel (X, Y) takes: the pattern is anchored to the picture. Null when there is no
// pattern or the bytes end before that texel.
inline const uint8_t* PatternTexel(const std::vector<uint8_t>& bytes, int width, int height, int X,
                                   int Y) {
  if (width <= 0 || height <= 0) return nullptr;
  std::size_t i = (static_cast<std::size_t>(X % width) * static_cast<std::size_t>(height) +
                   static_cast<std::size_t>(Y % height)) *
                  4;
  return i + 4 <= bytes.size() ? bytes.data() + i : nullptr;
}

// The walk of the stamped lines: every texel from the truncated start to the truncated end, both
// included, stepping x and y by the error term. `visit(x, y)` returns false to end the walk.
template <class Visit>
void WalkLine(float startX, float startY, float endX, float endY, Visit visit) {
  int x0 = static_cast<int>(startX), y0 = static_cast<int>(startY);
  int x1 = static_cast<int>(endX), y1 = static_cast<int>(endY);
  int sx = x1 > x0 ? 1 : -1;
  int sy = y1 > y0 ? 1 : -1;
  int dx = x1 > x0 ? x1 - x0 : x0 - x1;
  int dy = y1 > y0 ? y1 - y0 : y0 - y1;
  int err = dx - dy;
  for (;;) {
    if (!visit(x0, y0)) return;
    if (x0 == x1 && y0 == y1) return;
    int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x0 += sx;
    }
    if (e2 < dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// Stamps on the walk whenever the count of visited texels exceeds `k`, then counts again from 0:
// the first stamp on the (k + 1)-th texel.
template <class Stamp>
void StampAlongLine(float startX, float startY, float endX, float endY, int k, Stamp stamp) {
  int counter = 0;
  WalkLine(startX, startY, endX, endY, [&](int x, int y) {
    if (++counter > k) {
      stamp(x, y);
      counter = 0;
    }
    return true;
  });
}

}  // namespace DaubCanvas::texel
