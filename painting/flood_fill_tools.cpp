#include "painting/flood_fill_tools.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "painting/canvas_core.h"
#include "painting/texel_rules.h"

namespace DaubCanvas {

namespace {

// Texels are handled as packed words, channel c in bits 8c .. 8c + 7.
static_assert(std::endian::native == std::endian::little);

inline uint32_t Load(const uint8_t* bytes, std::size_t texel) {
  uint32_t v;
  std::memcpy(&v, bytes + texel * 4, 4);
  return v;
}

inline void Store(uint8_t* bytes, std::size_t texel, uint32_t v) {
  std::memcpy(bytes + texel * 4, &v, 4);
}

inline uint32_t Pack(gb::Color32 c) {
  const uint8_t b[4] = {c.r, c.g, c.b, c.a};
  uint32_t v;
  std::memcpy(&v, b, 4);
  return v;
}

inline bool IsBlack(uint32_t v) {
  uint8_t b[4];
  std::memcpy(b, &v, 4);
  return texel::IsBlack(b);
}

inline uint8_t Channel(uint32_t v, int c) {
  return static_cast<uint8_t>(v >> (8 * c));
}

inline bool Near(uint8_t a, uint8_t b, int t) {
  int d = a > b ? a - b : b - a;
  return d <= t;
}

// A run of taken texels [l, r] in row y, whose neighbours are still to be looked at: the row
// away from the run it was found from in full, the row towards it only where the run reaches
// past that parent run [pl, pr] (dir: the step from this row to the parent's).
struct Segment {
  int y, l, r, pl, pr, dir;
};

// Scanline fill of the 4-connected texels that the policy accepts, from (sx, sy). A policy has
// Accepts(k), AcceptedRun(k, n) (how many texels from k on it accepts, at most n), Take(k) and
// TakeRun(k, n); it must refuse a texel once taken, so each texel is taken once, and the set
// taken is the one a queue walk from the seed would reach.
template <class Policy>
void SpanFill(int w, int h, int sx, int sy, Policy& p) {
  static std::vector<Segment> stack;
  stack.clear();
  // Takes the run through (x, row) and returns its ends.
  auto run = [w, &p](std::size_t row, int x, int& left, int& right) {
    left = right = x;
    p.Take(row + x);
    while (left > 0 && p.Accepts(row + left - 1)) p.Take(row + --left);
    int more = p.AcceptedRun(row + x + 1, static_cast<std::size_t>(w - x - 1));
    p.TakeRun(row + x + 1, more);
    right = x + more;
  };
  const std::size_t start = static_cast<std::size_t>(sy) * static_cast<std::size_t>(w);
  if (!p.Accepts(start + sx)) return;
  int l, r;
  run(start, sx, l, r);
  // The first run has no parent: both rows are looked at in full.
  stack.push_back({sy, l, r, r + 1, r, 1});
  stack.push_back({sy, l, r, r + 1, r, -1});
  while (!stack.empty()) {
    const Segment s = stack.back();
    stack.pop_back();
    // Away from the parent over the whole run; towards it only beyond the parent run.
    const int scans[3][3] = {{-s.dir, s.l, s.r}, {s.dir, s.l, s.pl - 1}, {s.dir, s.pr + 1, s.r}};
    for (const auto& scan : scans) {
      const int ny = s.y + scan[0];
      if (ny < 0 || ny >= h) continue;
      const std::size_t row = static_cast<std::size_t>(ny) * static_cast<std::size_t>(w);
      for (int x = scan[1]; x <= scan[2]; ++x) {
        if (!p.Accepts(row + x)) continue;
        int left, right;
        run(row, x, left, right);
        stack.push_back({ny, left, right, s.l, s.r, -scan[0]});
        x = right + 1;  // the texel after the run was refused
      }
    }
  }
}

struct Seed {
  int x, y;
};

// The region of the walk from (x, y): the start is its root and joins it only when it passes
// the test itself and a neighbour does too; otherwise the regions of the neighbours that pass
// (below, right, left, above) are taken.
template <class Policy>
void FillRegion(int w, int h, int x, int y, Policy& p) {
  const std::size_t start = static_cast<std::size_t>(y) * w + x;
  const Seed around[4] = {{x, y - 1}, {x + 1, y}, {x - 1, y}, {x, y + 1}};
  auto inside = [w, h](Seed s) { return s.x >= 0 && s.x < w && s.y >= 0 && s.y < h; };
  auto at = [w](Seed s) { return static_cast<std::size_t>(s.y) * w + s.x; };
  if (p.Accepts(start)) {
    for (Seed n : around) {
      if (inside(n) && p.Accepts(at(n))) {
        SpanFill(w, h, x, y, p);
        return;
      }
    }
    return;  // a region of one texel stays as it is
  }
  for (Seed n : around)
    if (inside(n)) SpanFill(w, h, n.x, n.y, p);
}

// Runs accepted one texel at a time, for the policies without a faster way.
template <class Policy>
struct TexelByTexel {
  int AcceptedRun(std::size_t k, std::size_t n) {
    auto& p = static_cast<Policy&>(*this);
    std::size_t i = 0;
    while (i < n && p.Accepts(k + i)) ++i;
    return static_cast<int>(i);
  }
  void TakeRun(std::size_t k, int n) {
    auto& p = static_cast<Policy&>(*this);
    for (int i = 0; i < n; ++i) p.Take(k + static_cast<std::size_t>(i));
  }
};

// The exact fill: texels of the start colour, painted (so no longer of it) as they are taken.
struct ExactColour {
  uint8_t* pix;
  uint32_t S, paint;
  bool Accepts(std::size_t k) const { return Load(pix, k) == S; }
  void Take(std::size_t k) { Store(pix, k, paint); }
  int AcceptedRun(std::size_t k, std::size_t n) const {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i s = _mm_set1_epi32(static_cast<int>(S));
    for (; i + 4 <= n; i += 4) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pix + (k + i) * 4));
      int m = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(v, s)));
      if (m != 0xF) return static_cast<int>(i) + std::countr_one(static_cast<unsigned>(m));
    }
#endif
    while (i < n && Accepts(k + i)) ++i;
    return static_cast<int>(i);
  }
  void TakeRun(std::size_t k, int n) {
    for (int i = 0; i < n; ++i) Store(pix, k + static_cast<std::size_t>(i), paint);
  }
};

// The smart fill: everything but dark texels and texels of the paint colour's R, G and B, which
// a taken texel then has.
struct SmartFill : TexelByTexel<SmartFill> {
  uint8_t* pix;
  uint32_t paint;
  int t;
  gb::Color32 p;
  SmartFill(uint8_t* pix, uint32_t paint, int t, gb::Color32 p)
      : pix(pix), paint(paint), t(t), p(p) {}
  bool Accepts(std::size_t k) const {
    const uint8_t* v = pix + k * 4;
    if (v[0] < t && v[1] < t && v[2] < t) return false;  // dark: the outline
    return !(v[0] == p.r && v[1] == p.g && v[2] == p.b);
  }
  void Take(std::size_t k) { Store(pix, k, paint); }
};

// A texel test channel by channel: every byte within `t` of the start colour's, or (`withPaint`)
// within `tPaint` of the paint colour's.
struct ByteRule {
  uint32_t S = 0, P = 0;
  int t = 0, tPaint = 0;
  bool withPaint = false;
  bool operator()(uint32_t v) const {
    for (int c = 0; c < 4; ++c) {
      uint8_t b = Channel(v, c);
      if (!Near(b, Channel(S, c), t) && !(withPaint && Near(b, Channel(P, c), tPaint)))
        return false;
    }
    return true;
  }
};

// A fill with a visited set (one byte a texel) over the texels of `source` (the picture or the
// mask image) that the rule passes; it paints the picture when `paint` is set. `askSeen` is
// clear when taken texels fail the rule by their new colour anyway.
struct Marking {
  const uint8_t* source;
  uint8_t* seen;
  uint8_t* pix;
  uint32_t color;
  ByteRule rule;
  bool paint, askSeen;
  bool Accepts(std::size_t k) const { return !(askSeen && seen[k]) && rule(Load(source, k)); }
  void Take(std::size_t k) {
    seen[k] = 1;
    if (paint) Store(pix, k, color);
  }
  int AcceptedRun(std::size_t k, std::size_t n) const {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi32(-1);
    const __m128i s = _mm_set1_epi32(static_cast<int>(rule.S));
    const __m128i ts = _mm_set1_epi8(static_cast<char>(rule.t));
    const __m128i p = _mm_set1_epi32(static_cast<int>(rule.P));
    const __m128i tp = _mm_set1_epi8(static_cast<char>(rule.tPaint));
    for (; i + 4 <= n; i += 4) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + (k + i) * 4));
      __m128i ds = _mm_or_si128(_mm_subs_epu8(v, s), _mm_subs_epu8(s, v));
      __m128i ok = _mm_cmpeq_epi8(_mm_subs_epu8(ds, ts), zero);
      if (rule.withPaint) {
        __m128i dp = _mm_or_si128(_mm_subs_epu8(v, p), _mm_subs_epu8(p, v));
        ok = _mm_or_si128(ok, _mm_cmpeq_epi8(_mm_subs_epu8(dp, tp), zero));
      }
      ok = _mm_cmpeq_epi32(ok, ones);
      if (askSeen) {
        uint32_t four;
        std::memcpy(&four, seen + k + i, 4);
        __m128i b = _mm_cvtsi32_si128(static_cast<int>(four));
        b = _mm_unpacklo_epi16(_mm_unpacklo_epi8(b, zero), zero);
        ok = _mm_and_si128(ok, _mm_cmpeq_epi32(b, zero));
      }
      int m = _mm_movemask_ps(_mm_castsi128_ps(ok));
      if (m != 0xF) return static_cast<int>(i) + std::countr_one(static_cast<unsigned>(m));
    }
#endif
    while (i < n && Accepts(k + i)) ++i;
    return static_cast<int>(i);
  }
  void TakeRun(std::size_t k, int n) {
    if (n <= 0) return;
    std::memset(seen + k, 1, static_cast<std::size_t>(n));
    if (paint)
      for (int i = 0; i < n; ++i) Store(pix, k + static_cast<std::size_t>(i), color);
  }
};

bool StartsInPicture(const CanvasCore& c, int x, int y) {
  return x >= 0 && y >= 0 && x < c.texWidth && y < c.texHeight &&
         c.pixels.size() >= c.PictureBytes();
}

std::size_t TexelOf(const CanvasCore& c, int x, int y) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(c.texWidth) +
         static_cast<std::size_t>(x);
}

// Runs a fill with a visited set and leaves that set as the new lock mask: byte 0 of a texel 1
// inside the area, every other byte 0.
void MarkingFill(CanvasCore& c, int x, int y, const uint8_t* source, ByteRule rule, bool paint) {
  static std::vector<uint8_t> seen;
  const std::size_t texels = static_cast<std::size_t>(c.texWidth) * c.texHeight;
  seen.assign(texels, 0);
  Marking m{source, seen.data(), c.pixels.data(), Pack(c.paintColor), rule, paint, true};
  // A painted texel of the picture that fails the rule by its new colour needs no visited test.
  if (paint && source == c.pixels.data() && !rule(m.color)) m.askSeen = false;
  FillRegion(c.texWidth, c.texHeight, x, y, m);
  c.lockMaskPixels.resize(texels * 4);
  uint8_t* out = c.lockMaskPixels.data();
  std::size_t k = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; k + 16 <= texels; k += 16) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(seen.data() + k));
    __m128i lo = _mm_unpacklo_epi8(v, zero), hi = _mm_unpackhi_epi8(v, zero);
    auto* o = reinterpret_cast<__m128i*>(out + k * 4);
    _mm_storeu_si128(o, _mm_unpacklo_epi16(lo, zero));
    _mm_storeu_si128(o + 1, _mm_unpackhi_epi16(lo, zero));
    _mm_storeu_si128(o + 2, _mm_unpacklo_epi16(hi, zero));
    _mm_storeu_si128(o + 3, _mm_unpackhi_epi16(hi, zero));
  }
#endif
  for (; k < texels; ++k) Store(out, k, seen[k]);
}

ByteRule Within(uint32_t S, int t) {
  ByteRule r;
  r.S = S;
  r.t = t;
  return r;
}

ByteRule WithinEither(uint32_t S, uint32_t P, int t) {
  ByteRule r = Within(S, t);
  r.P = P;
  r.tPaint = t;
  r.withPaint = true;
  return r;
}

}  // namespace

void FloodFillTools::FloodFill(int x, int y, CanvasCore& c) {
  gb::Debug::Log("FloodFill");
  if (!StartsInPicture(c, x, y)) return;
  uint8_t* pix = c.pixels.data();
  const uint32_t S = Load(pix, TexelOf(c, x, y));
  const uint32_t paint = Pack(c.paintColor);
  if (IsBlack(S) && !c.canDrawOnBlack) return;
  if (c.brushMode != BrushProperties::Pattern && S == paint) return;
  // In the pattern mode the start may already have the paint colour: painting it again changes
  // nothing, and a walk that knows its texels only by their colour would never end.
  if (S == paint) return;
  ExactColour p{pix, S, paint};
  FillRegion(c.texWidth, c.texHeight, x, y, p);
}

void FloodFillTools::FloodFillWithTreshold(int x, int y, CanvasCore& c) {
  gb::Debug::Log("FloodFillWithThreshold");
  if (!StartsInPicture(c, x, y)) return;
  const uint32_t S = Load(c.pixels.data(), TexelOf(c, x, y));
  if ((IsBlack(S) && !c.canDrawOnBlack) || S == Pack(c.paintColor)) return;
  MarkingFill(c, x, y, c.pixels.data(), Within(S, c.paintThreshold), true);
}

void FloodFillTools::FloodFillMaskOnly(int x, int y, CanvasCore& c) {
  gb::Debug::Log("FloodFillMaskOnly");
  const uint8_t* mask = c.MaskTexels();
  if (!StartsInPicture(c, x, y) || !mask) return;
  const uint32_t S = Load(mask, TexelOf(c, x, y));
  if (Channel(S, 3) == 0 && !c.canDrawOnBlack) return;
  MarkingFill(c, x, y, mask, Within(S, 0), true);
}

void FloodFillTools::FloodFillMaskOnlyWithThreshold(int x, int y, CanvasCore& c) {
  gb::Debug::Log("FloodFillMaskOnlyWithThreshold");
  const uint8_t* mask = c.MaskTexels();
  if (!StartsInPicture(c, x, y) || !mask) return;
  const uint32_t S = Load(mask, TexelOf(c, x, y));
  if ((Channel(S, 3) != 0 && !c.canDrawOnBlack) || S == Pack(c.paintColor)) return;
  MarkingFill(c, x, y, mask, Within(S, c.paintThreshold), true);
}

void FloodFillTools::FloodFillAutoMaskWithThreshold(int x, int y, CanvasCore& c) {
  gb::Debug::Log("FloodFill");
  if (!StartsInPicture(c, x, y)) return;
  uint8_t* pix = c.pixels.data();
  const uint32_t S = Load(pix, TexelOf(c, x, y));
  const uint32_t paint = Pack(c.paintColor);
  if (IsBlack(S) && !c.canDrawOnBlack) return;
  if (c.brushMode != BrushProperties::Pattern && S == paint) return;
  SmartFill p(pix, paint, c.paintThreshold, c.paintColor);
  FillRegion(c.texWidth, c.texHeight, x, y, p);
}

namespace {

// A lock fill: only the lock area, from the texels of `source` (the picture or the mask image)
// that `rule` passes; its start must not be black unless black may be painted.
void LockFill(CanvasCore& c, int x, int y, const uint8_t* source, ByteRule rule) {
  if (IsBlack(rule.S) && !c.canDrawOnBlack) return;
  MarkingFill(c, x, y, source, rule, false);
}

}  // namespace

void FloodFillTools::LockAreaFill(int x, int y, CanvasCore& c) {
  gb::Debug::Log("LockAreaFill");
  if (!StartsInPicture(c, x, y)) return;
  // Each channel that of the start colour or that of the paint colour.
  LockFill(c, x, y, c.pixels.data(),
           WithinEither(Load(c.pixels.data(), TexelOf(c, x, y)), Pack(c.paintColor), 0));
}

void FloodFillTools::LockAreaFillMaskOnly(int x, int y, CanvasCore& c) {
  gb::Debug::Log("LockAreaFillMaskOnly");
  const uint8_t* mask = c.MaskTexels();
  if (!StartsInPicture(c, x, y) || !mask) return;
  LockFill(c, x, y, mask, WithinEither(Load(mask, TexelOf(c, x, y)), Pack(c.paintColor), 0));
}

void FloodFillTools::LockAreaFillWithThresholdMaskOnly(int x, int y, CanvasCore& c) {
  gb::Debug::Log("LockAreaFillWithThresholdMaskOnly");
  const uint8_t* mask = c.MaskTexels();
  if (!StartsInPicture(c, x, y) || !mask) return;
  LockFill(c, x, y, mask, Within(Load(mask, TexelOf(c, x, y)), c.paintThreshold));
}

void FloodFillTools::LockMaskFillWithThreshold(int x, int y, CanvasCore& c) {
  gb::Debug::Log("LockMaskFillWithTreshold");
  if (!StartsInPicture(c, x, y)) return;
  LockFill(
      c, x, y, c.pixels.data(),
      WithinEither(Load(c.pixels.data(), TexelOf(c, x, y)), Pack(c.paintColor), c.paintThreshold));
}

}  // namespace DaubCanvas
