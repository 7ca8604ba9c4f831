#include "painting/flood_fill_tools.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "painting/canvas_core.h"
#include "painting/texel_rules.h"

namespace DaubCanvas {

namespace {

// Texels are handled as packed words, channel c in bits 8c .. 8c + 7.
static_assert(std::endian::native == std::endian::little);

struct Seed {
  int x, y;
};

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

// Every channel within `t` of the same channel of `s`.
inline bool WithinAll(uint32_t v, uint32_t s, int t) {
  for (int c = 0; c < 4; ++c)
    if (!Near(Channel(v, c), Channel(s, c), t)) return false;
  return true;
}

// Scanline fill of the 4-connected texels that `accepts` takes, from (sx, sy). `accepts` must
// refuse a texel once `take` has had it, so each texel is taken once; the set taken is the one
// a queue walk from the seed would reach.
template <class Accepts, class Take>
void SpanFill(int w, int h, int sx, int sy, Accepts& accepts, Take& take) {
  static std::vector<Seed> stack;
  stack.clear();
  stack.push_back({sx, sy});
  while (!stack.empty()) {
    Seed s = stack.back();
    stack.pop_back();
    const std::size_t row = static_cast<std::size_t>(s.y) * static_cast<std::size_t>(w);
    if (!accepts(row + s.x)) continue;
    int xl = s.x, xr = s.x;
    while (xl > 0 && accepts(row + xl - 1)) --xl;
    while (xr + 1 < w && accepts(row + xr + 1)) ++xr;
    for (int x = xl; x <= xr; ++x) take(row + x);
    for (int ny = s.y - 1; ny <= s.y + 1; ny += 2) {
      if (ny < 0 || ny >= h) continue;
      const std::size_t nrow = static_cast<std::size_t>(ny) * static_cast<std::size_t>(w);
      bool inRun = false;
      for (int x = xl; x <= xr; ++x) {
        if (accepts(nrow + x)) {
          if (!inRun) stack.push_back({x, ny});
          inRun = true;
        } else {
          inRun = false;
        }
      }
    }
  }
}

// The region of the walk from (x, y): the start is its root and joins it only when it passes
// the test itself and a neighbour does too; otherwise the regions of the neighbours that pass
// (below, right, left, above) are taken.
template <class Accepts, class Take>
void FillRegion(int w, int h, int x, int y, Accepts accepts, Take take) {
  const std::size_t start = static_cast<std::size_t>(y) * w + x;
  const Seed around[4] = {{x, y - 1}, {x + 1, y}, {x - 1, y}, {x, y + 1}};
  auto inside = [w, h](Seed s) { return s.x >= 0 && s.x < w && s.y >= 0 && s.y < h; };
  auto at = [w](Seed s) { return static_cast<std::size_t>(s.y) * w + s.x; };
  if (accepts(start)) {
    for (Seed n : around) {
      if (inside(n) && accepts(at(n))) {
        SpanFill(w, h, x, y, accepts, take);
        return;
      }
    }
    return;  // a region of one texel stays as it is
  }
  for (Seed n : around)
    if (inside(n)) SpanFill(w, h, n.x, n.y, accepts, take);
}

bool StartsInPicture(const CanvasCore& c, int x, int y) {
  return x >= 0 && y >= 0 && x < c.texWidth && y < c.texHeight &&
         c.pixels.size() >= c.PictureBytes();
}

std::size_t TexelOf(const CanvasCore& c, int x, int y) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(c.texWidth) +
         static_cast<std::size_t>(x);
}

// A fresh, zeroed lock mask: the fill's visited set and, afterwards, the lock area.
uint8_t* NewLockMask(CanvasCore& c) {
  c.lockMaskPixels = std::vector<uint8_t>(c.PictureBytes(), 0);
  return c.lockMaskPixels.data();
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
  FillRegion(
      c.texWidth, c.texHeight, x, y, [pix, S](std::size_t k) { return Load(pix, k) == S; },
      [pix, paint](std::size_t k) { Store(pix, k, paint); });
}

void FloodFillTools::FloodFillWithTreshold(int x, int y, CanvasCore& c) {
  gb::Debug::Log("FloodFillWithThreshold");
  if (!StartsInPicture(c, x, y)) return;
  uint8_t* pix = c.pixels.data();
  const uint32_t S = Load(pix, TexelOf(c, x, y));
  const uint32_t paint = Pack(c.paintColor);
  if ((IsBlack(S) && !c.canDrawOnBlack) || S == paint) return;
  uint8_t* lock = NewLockMask(c);
  const int t = c.paintThreshold;
  FillRegion(
      c.texWidth, c.texHeight, x, y,
      [pix, lock, S, t](std::size_t k) {
        return lock[k * 4] == 0 && WithinAll(Load(pix, k), S, t);
      },
      [pix, lock, paint](std::size_t k) {
        lock[k * 4] = 1;
        Store(pix, k, paint);
      });
}

void FloodFillTools::FloodFillMaskOnly(int x, int y, CanvasCore& c) {
  gb::Debug::Log("FloodFillMaskOnly");
  const uint8_t* mask = c.MaskTexels();
  if (!StartsInPicture(c, x, y) || !mask) return;
  const uint32_t S = Load(mask, TexelOf(c, x, y));
  if (Channel(S, 3) == 0 && !c.canDrawOnBlack) return;
  uint8_t* pix = c.pixels.data();
  uint8_t* lock = NewLockMask(c);
  const uint32_t paint = Pack(c.paintColor);
  FillRegion(
      c.texWidth, c.texHeight, x, y,
      [mask, lock, S](std::size_t k) { return lock[k * 4] == 0 && Load(mask, k) == S; },
      [pix, lock, paint](std::size_t k) {
        lock[k * 4] = 1;
        Store(pix, k, paint);
      });
}

void FloodFillTools::FloodFillMaskOnlyWithThreshold(int x, int y, CanvasCore& c) {
  gb::Debug::Log("FloodFillMaskOnlyWithThreshold");
  const uint8_t* mask = c.MaskTexels();
  if (!StartsInPicture(c, x, y) || !mask) return;
  const uint32_t S = Load(mask, TexelOf(c, x, y));
  const uint32_t paint = Pack(c.paintColor);
  if ((Channel(S, 3) != 0 && !c.canDrawOnBlack) || S == paint) return;
  uint8_t* pix = c.pixels.data();
  uint8_t* lock = NewLockMask(c);
  const int t = c.paintThreshold;
  FillRegion(
      c.texWidth, c.texHeight, x, y,
      [mask, lock, S, t](std::size_t k) {
        return lock[k * 4] == 0 && WithinAll(Load(mask, k), S, t);
      },
      [pix, lock, paint](std::size_t k) {
        lock[k * 4] = 1;
        Store(pix, k, paint);
      });
}

void FloodFillTools::FloodFillAutoMaskWithThreshold(int x, int y, CanvasCore& c) {
  gb::Debug::Log("FloodFill");
  if (!StartsInPicture(c, x, y)) return;
  uint8_t* pix = c.pixels.data();
  const uint32_t S = Load(pix, TexelOf(c, x, y));
  const uint32_t paint = Pack(c.paintColor);
  if (IsBlack(S) && !c.canDrawOnBlack) return;
  if (c.brushMode != BrushProperties::Pattern && S == paint) return;
  const int t = c.paintThreshold;
  const gb::Color32 p = c.paintColor;
  FillRegion(
      c.texWidth, c.texHeight, x, y,
      [pix, t, p](std::size_t k) {
        const uint8_t* v = pix + k * 4;
        if (v[0] < t && v[1] < t && v[2] < t) return false;  // dark: the outline
        return !(v[0] == p.r && v[1] == p.g && v[2] == p.b);
      },
      [pix, paint](std::size_t k) { Store(pix, k, paint); });
}

namespace {

// Each channel is that of the start colour or that of the paint colour.
inline bool SameOrPaint(uint32_t v, uint32_t s, uint32_t paint) {
  for (int c = 0; c < 4; ++c) {
    uint8_t ch = Channel(v, c);
    if (ch != Channel(s, c) && ch != Channel(paint, c)) return false;
  }
  return true;
}

// A fill that only marks the lock area, comparing the texels of `source` (the picture or the
// mask image) that `passes` takes against the start colour.
template <class Passes>
void LockFill(CanvasCore& c, int x, int y, const uint8_t* source, Passes passes) {
  const uint32_t S = Load(source, TexelOf(c, x, y));
  if (IsBlack(S) && !c.canDrawOnBlack) return;
  uint8_t* lock = NewLockMask(c);
  FillRegion(
      c.texWidth, c.texHeight, x, y,
      [lock, source, S, &passes](std::size_t k) {
        return lock[k * 4] == 0 && passes(Load(source, k), S);
      },
      [lock](std::size_t k) { lock[k * 4] = 1; });
}

}  // namespace

void FloodFillTools::LockAreaFill(int x, int y, CanvasCore& c) {
  gb::Debug::Log("LockAreaFill");
  if (!StartsInPicture(c, x, y)) return;
  const uint32_t paint = Pack(c.paintColor);
  LockFill(c, x, y, c.pixels.data(),
           [paint](uint32_t v, uint32_t s) { return SameOrPaint(v, s, paint); });
}

void FloodFillTools::LockAreaFillMaskOnly(int x, int y, CanvasCore& c) {
  gb::Debug::Log("LockAreaFillMaskOnly");
  const uint8_t* mask = c.MaskTexels();
  if (!StartsInPicture(c, x, y) || !mask) return;
  const uint32_t paint = Pack(c.paintColor);
  LockFill(c, x, y, mask, [paint](uint32_t v, uint32_t s) { return SameOrPaint(v, s, paint); });
}

void FloodFillTools::LockAreaFillWithThresholdMaskOnly(int x, int y, CanvasCore& c) {
  gb::Debug::Log("LockAreaFillWithThresholdMaskOnly");
  const uint8_t* mask = c.MaskTexels();
  if (!StartsInPicture(c, x, y) || !mask) return;
  const int t = c.paintThreshold;
  LockFill(c, x, y, mask, [t](uint32_t v, uint32_t s) { return WithinAll(v, s, t); });
}

void FloodFillTools::LockMaskFillWithThreshold(int x, int y, CanvasCore& c) {
  gb::Debug::Log("LockMaskFillWithTreshold");
  if (!StartsInPicture(c, x, y)) return;
  const uint32_t paint = Pack(c.paintColor);
  const int t = c.paintThreshold;
  LockFill(c, x, y, c.pixels.data(), [paint, t](uint32_t v, uint32_t s) {
    for (int ch = 0; ch < 4; ++ch) {
      uint8_t b = Channel(v, ch);
      if (!Near(b, Channel(s, ch), t) && !Near(b, Channel(paint, ch), t)) return false;
    }
    return true;
  });
}

}  // namespace DaubCanvas
