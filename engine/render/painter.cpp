#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/internal/parallel.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace gb {

namespace {

constexpr Vector2 kFullUvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

struct Sampler {
  const Color32* texels = nullptr;
  int w = 0, h = 0;
  TextureWrapMode wrap = TextureWrapMode::Clamp;
};

struct Tint {
  uint32_t r, g, b, a;
  bool white;
};

using Fixed = int64_t;  // texel coordinates, 16.16
constexpr double kOne = 65536.0;

// Pixels as 32-bit words: r in the low byte, then g, b, a.
using Word = uint32_t;
inline Word Load(const Color32* p) {
  Word w;
  std::memcpy(&w, p, 4);
  return w;
}
inline void Store(Color32* p, Word w) {
  std::memcpy(static_cast<void*>(p), &w, 4);
}
inline Word Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return r | (g << 8) | (b << 16) | (a << 24);
}
// round(x / 255) for x <= 65025, also in both 16-bit lanes of 0x00ff00ff words at once.
inline uint32_t Div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}
inline uint32_t Div255Lanes(uint32_t x) {
  x += 0x00800080u;
  return ((x + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

inline Word Texel(const Sampler& s, int x, int y) {
  if (x < 0 || x >= s.w) x = WrapTexelIndex(x, s.w, s.wrap);
  if (y < 0 || y >= s.h) y = WrapTexelIndex(y, s.h, s.wrap);
  return Load(s.texels + static_cast<std::size_t>(y) * s.w + x);
}

// The texel under (fx, fy), nearest.
inline Word SamplePoint(const Sampler& s, Fixed fx, Fixed fy) {
  return Texel(s, static_cast<int>(fx >> 16), static_cast<int>(fy >> 16));
}

inline int WrapX(const Sampler& s, int x) {
  return x < 0 || x >= s.w ? WrapTexelIndex(x, s.w, s.wrap) : x;
}
inline int WrapY(const Sampler& s, int y) {
  return y < 0 || y >= s.h ? WrapTexelIndex(y, s.h, s.wrap) : y;
}

// Splits a 16.16 coordinate into the texel left of (below) it and a 0..16 weight of the next.
inline void Split(Fixed f, int& i0, uint32_t& w) {
  f -= 32768;  // texel centres
  i0 = static_cast<int>(f >> 16);
  w = static_cast<uint32_t>(((f & 0xFFFF) + 2048) >> 12);
  if (w == 16) ++i0, w = 0;
}

// Bilinear mix of c0 (x0, y0), c1 (x1, y0), c2 (x0, y1), c3 (x1, y1), weighted by alpha so that
// transparent texels do not darken the edges of shapes.
inline Word Mix(Word c0, Word c1, Word c2, Word c3, uint32_t wx, uint32_t wy) {
  // Inside areas of one colour (most of placeholder art) there is nothing to mix.
  if (c0 == c1 && c0 == c2 && c0 == c3) return c0;
  if ((c0 & c1 & c2 & c3) >> 24 == 255) {
    // Opaque: mix r/b and g in 16-bit lanes (weights sum to 256).
    const uint32_t m = 0x00ff00ffu, ix = 16 - wx, iy = 16 - wy;
    uint32_t rb0 = (c0 & m) * ix + (c1 & m) * wx, rb1 = (c2 & m) * ix + (c3 & m) * wx;
    uint32_t g0 = ((c0 >> 8) & 0xff) * ix + ((c1 >> 8) & 0xff) * wx;
    uint32_t g1 = ((c2 >> 8) & 0xff) * ix + ((c3 >> 8) & 0xff) * wx;
    uint32_t rb = ((rb0 * iy + rb1 * wy + 0x00800080u) >> 8) & m;
    uint32_t g = ((g0 * iy + g1 * wy + 128) >> 8) & 0xff;
    return rb | (g << 8) | 0xff000000u;
  }
  const Word c[4] = {c0, c1, c2, c3};
  const uint32_t w[4] = {(16 - wx) * (16 - wy), wx * (16 - wy), (16 - wx) * wy, wx * wy};
  uint32_t a = 0, r = 0, g = 0, b = 0;
  for (int k = 0; k < 4; ++k) {
    uint32_t wa = w[k] * (c[k] >> 24);
    a += wa, r += wa * (c[k] & 0xff), g += wa * ((c[k] >> 8) & 0xff),
        b += wa * ((c[k] >> 16) & 0xff);
  }
  if (a == 0) return 0;  // only transparent texels carry weight
  return Pack((r + a / 2) / a, (g + a / 2) / a, (b + a / 2) / a, (a + 128) >> 8);
}

inline Word SampleBilinear(const Sampler& s, Fixed fx, Fixed fy) {
  int x0, y0;
  uint32_t wx, wy;
  Split(fx, x0, wx);
  Split(fy, y0, wy);
  if (wx == 0 && wy == 0) return Texel(s, x0, y0);
  const Color32* r0 = s.texels + static_cast<std::size_t>(WrapY(s, y0)) * s.w;
  const Color32* r1 = s.texels + static_cast<std::size_t>(WrapY(s, y0 + 1)) * s.w;
  int xa = WrapX(s, x0), xb = WrapX(s, x0 + 1);
  return Mix(Load(r0 + xa), Load(r0 + xb), Load(r1 + xa), Load(r1 + xb), wx, wy);
}

// texel * tint, then "over" (or replacing) the target pixel.
inline void Put(Color32* d, Word t, const Tint& tint, bool over) {
  if (over && (t >> 24) == 0) return;  // a tint cannot make a transparent texel show
  if (!tint.white)
    t = Pack(Div255((t & 0xff) * tint.r), Div255(((t >> 8) & 0xff) * tint.g),
             Div255(((t >> 16) & 0xff) * tint.b), Div255((t >> 24) * tint.a));
  uint32_t a = t >> 24;
  if (!over || a == 255) return Store(d, t);
  if (a == 0) return;
  uint32_t ia = 255 - a;
  Word dv = Load(d);
  uint32_t rb = Div255Lanes((t & 0x00ff00ffu) * a + (dv & 0x00ff00ffu) * ia);
  uint32_t g = Div255(((t >> 8) & 0xff) * a + ((dv >> 8) & 0xff) * ia);
  uint32_t da = a + Div255((dv >> 24) * ia);
  Store(d, rb | (g << 8) | (da << 24));
}

// Pixel centre -> (S, T, W); s = S / W, t = T / W; uv = A + B s + C t + D s t.
struct Mapping {
  double m[9];
  bool projective;
  Vector2 A, B, C, D;
};

// An alpha mask sampled at the same uv as the texture, in its own texel range.
struct MaskSampler {
  Sampler smp;
  bool bilinear = false;
  Fixed minX = 0, maxX = 0, minY = 0, maxY = 0;
};

struct Job {
  Color32* pixels;
  int stride;
  Mapping map;
  Sampler smp;
  Tint tint;
  bool over;
  Fixed minX, maxX, minY, maxY;  // the shape's texel range (edges of the uvs)
  MaskSampler mask;
  bool hasMask;
  // Depth test (zbuf null: none): depth = za x + zb y + zc at a pixel centre.
  float* zbuf;
  double za, zb, zc;
  bool zwrite;
};

// Calls fn(a, b) for each run [a, b) of the span's pixels that pass the depth test, storing
// their depths when the job writes depth; the whole span without a test.
template <class Fn>
void DepthRuns(const Job& job, int j, int lo, int hi, Fn&& fn) {
  if (!job.zbuf) return fn(lo, hi);
  float* row = job.zbuf + static_cast<std::size_t>(j) * job.stride;
  double yc = j + 0.5;
  int i = lo;
  while (i < hi) {
    while (i < hi && !(static_cast<float>(job.za * (i + 0.5) + job.zb * yc + job.zc) <= row[i]))
      ++i;
    int start = i;
    for (; i < hi; ++i) {
      float z = static_cast<float>(job.za * (i + 0.5) + job.zb * yc + job.zc);
      if (!(z <= row[i])) break;
      if (job.zwrite) row[i] = z;
    }
    if (start < i) fn(start, i);
  }
}

struct Edge {
  double a, b, c;  // a * x + b * y + c >= 0 inside
};

// Row spans of the pixels whose centres lie inside a convex polygon (counter-clockwise, y up).
// A centre exactly on an edge belongs to one of the two polygons sharing it (the one for which
// the edge's a > 0, or a == 0 and b > 0), so shared edges draw once.
template <class Fn>
void ForEachSpan(const Vector2* poly, int n, int bx0, int by0, int bx1, int by1, Fn&& fn) {
  Edge edges[4];
  int ne = 0;
  double ymin = poly[0].y, ymax = poly[0].y;
  for (int k = 0; k < n; ++k) {
    double ax = poly[k].x, ay = poly[k].y;
    double qx = poly[(k + 1) % n].x, qy = poly[(k + 1) % n].y;
    ymin = std::min(ymin, ay), ymax = std::max(ymax, ay);
    Edge e{ay - qy, qx - ax, ax * qy - ay * qx};
    if (e.a == 0 && e.b == 0) continue;  // repeated vertex
    edges[ne++] = e;
  }
  int y0 = std::max(by0, static_cast<int>(std::max(-1e9, std::ceil(ymin - 0.5))));
  int y1 = std::min(by1, static_cast<int>(std::min(1e9, std::ceil(ymax - 0.5) + 1)));
  for (int j = y0; j < y1; ++j) {
    double yc = j + 0.5;
    int lo = bx0, hi = bx1;
    for (int k = 0; k < ne && lo < hi; ++k) {
      const Edge& e = edges[k];
      double K = e.b * yc + e.c;
      if (e.a == 0) {
        if (!(K > 0 || (K == 0 && e.b > 0))) hi = lo;
        continue;
      }
      double ci = std::ceil(-K / e.a - 0.5);
      if (e.a > 0) {
        if (ci > lo) lo = ci >= hi ? hi : static_cast<int>(ci);
      } else {
        if (ci < hi) hi = ci <= lo ? lo : static_cast<int>(ci);
      }
    }
    if (lo < hi) fn(j, lo, hi);
  }
}

// What a span needs, by value: byte stores into the target may alias anything reached
// through a pointer, so the loops keep these in locals.
struct Shader {
  Sampler smp;
  Tint tint;
  bool over;
  Fixed minX, maxX, minY, maxY;
};

inline Fixed ClampFixed(Fixed f, Fixed lo, Fixed hi) {
  return f < lo ? lo : (f > hi ? hi : f);
}

template <bool kTex, bool kBilinear>
inline Word ShadeTexel(const Shader& sh, Fixed fx, Fixed fy) {
  Word texel = 0xffffffffu;
  if constexpr (kTex) {
    fx = ClampFixed(fx, sh.minX, sh.maxX);
    fy = ClampFixed(fy, sh.minY, sh.maxY);
    texel = kBilinear ? SampleBilinear(sh.smp, fx, fy) : SamplePoint(sh.smp, fx, fy);
  }
  return texel;
}

template <bool kTex, bool kBilinear>
inline void Shade(const Shader& sh, Color32* d, Fixed fx, Fixed fy) {
  Put(d, ShadeTexel<kTex, kBilinear>(sh, fx, fy), sh.tint, sh.over);
}

// The texel's alpha times the mask's alpha at the same uv.
inline Word MaskAlpha(Word texel, const MaskSampler& m, double u, double v) {
  Fixed mx = ClampFixed(static_cast<Fixed>(std::floor(u * m.smp.w * kOne)), m.minX, m.maxX);
  Fixed my = ClampFixed(static_cast<Fixed>(std::floor(v * m.smp.h * kOne)), m.minY, m.maxY);
  uint32_t ma = (m.bilinear ? SampleBilinear(m.smp, mx, my) : SamplePoint(m.smp, mx, my)) >> 24;
  if (ma == 255) return texel;
  return (texel & 0x00ffffffu) | (Div255((texel >> 24) * ma) << 24);
}

template <bool kTex, bool kBilinear>
void LinearSpan(Shader sh, Color32* row, int lo, int hi, Fixed fx, Fixed fy, Fixed dx, Fixed dy) {
  if constexpr (kTex) {
    if (dy == 0) {
      // The texel row(s) stay the same along the span (an upright shape): only x moves.
      const Sampler& s = sh.smp;
      Fixed cy = fy < sh.minY ? sh.minY : (fy > sh.maxY ? sh.maxY : fy);
      if constexpr (kBilinear) {
        int y0;
        uint32_t wy;
        Split(cy, y0, wy);
        const Color32* r0 = s.texels + static_cast<std::size_t>(WrapY(s, y0)) * s.w;
        const Color32* r1 = s.texels + static_cast<std::size_t>(WrapY(s, y0 + 1)) * s.w;
        if (wy == 0 && dx == 65536 && fx >= sh.minX && fx + (hi - 1 - lo) * dx <= sh.maxX) {
          // One texel per pixel, on the texel centres (an unscaled upright picture): the
          // samples are the texels themselves.
          int x0;
          uint32_t wx;
          Split(fx, x0, wx);
          if (wx == 0 && x0 >= 0 && x0 + (hi - lo) <= s.w) {
            const Color32* src = r0 + x0 - lo;
            for (int i = lo; i < hi; ++i) Put(row + i, Load(src + i), sh.tint, sh.over);
            return;
          }
        }
        for (int i = lo; i < hi; ++i, fx += dx) {
          Fixed cx = fx < sh.minX ? sh.minX : (fx > sh.maxX ? sh.maxX : fx);
          int x0;
          uint32_t wx;
          Split(cx, x0, wx);
          int xa = WrapX(s, x0);
          Word texel;
          if (wx == 0 && wy == 0) {
            texel = Load(r0 + xa);
          } else {
            int xb = WrapX(s, x0 + 1);
            texel = Mix(Load(r0 + xa), Load(r0 + xb), Load(r1 + xa), Load(r1 + xb), wx, wy);
          }
          Put(row + i, texel, sh.tint, sh.over);
        }
      } else {
        const Color32* r0 =
            s.texels + static_cast<std::size_t>(WrapY(s, static_cast<int>(cy >> 16))) * s.w;
        for (int i = lo; i < hi; ++i, fx += dx) {
          Fixed cx = fx < sh.minX ? sh.minX : (fx > sh.maxX ? sh.maxX : fx);
          Put(row + i, Load(r0 + WrapX(s, static_cast<int>(cx >> 16))), sh.tint, sh.over);
        }
      }
      return;
    }
  }
  for (int i = lo; i < hi; ++i, fx += dx, fy += dy) Shade<kTex, kBilinear>(sh, row + i, fx, fy);
}

// Texel coordinates linear in x: an affine mapping with parallelogram uvs (the usual case).
template <bool kTex, bool kBilinear>
void RasterLinear(const Job& job, const Vector2* poly, int n, int bx0, int by0, int bx1, int by1) {
  const Mapping& mp = job.map;
  const double* m = mp.m;
  double w = job.smp.w, h = job.smp.h;
  // X = ax x + bx y + cx in texels.
  double ax = w * (mp.B.x * m[0] + mp.C.x * m[3]), bx = w * (mp.B.x * m[1] + mp.C.x * m[4]);
  double cx = w * (mp.A.x + mp.B.x * m[2] + mp.C.x * m[5]);
  double ay = h * (mp.B.y * m[0] + mp.C.y * m[3]), by = h * (mp.B.y * m[1] + mp.C.y * m[4]);
  double cy = h * (mp.A.y + mp.B.y * m[2] + mp.C.y * m[5]);
  Fixed dx = static_cast<Fixed>(std::llround(ax * kOne));
  Fixed dy = static_cast<Fixed>(std::llround(ay * kOne));
  const Shader sh{job.smp, job.tint, job.over, job.minX, job.maxX, job.minY, job.maxY};
  ForEachSpan(poly, n, bx0, by0, bx1, by1, [&](int j, int lo, int hi) {
    double xc = lo + 0.5, yc = j + 0.5;
    Fixed fx = static_cast<Fixed>(std::floor((ax * xc + bx * yc + cx) * kOne));
    Fixed fy = static_cast<Fixed>(std::floor((ay * xc + by * yc + cy) * kOne));
    Color32* row = job.pixels + static_cast<std::size_t>(j) * job.stride;
    DepthRuns(job, j, lo, hi, [&](int a, int b) {
      LinearSpan<kTex, kBilinear>(sh, row, a, b, fx + (a - lo) * dx, fy + (a - lo) * dy, dx, dy);
    });
  });
}

template <bool kTex, bool kBilinear, bool kMask>
void GeneralSpan(Shader sh, Mapping mp, MaskSampler mask, Color32* row, int lo, int hi, double yc) {
  const double* m = mp.m;
  double w = sh.smp.w, h = sh.smp.h;
  for (int i = lo; i < hi; ++i) {
    double xc = i + 0.5;
    double s = m[0] * xc + m[1] * yc + m[2];
    double t = m[3] * xc + m[4] * yc + m[5];
    if (mp.projective) {
      double q = m[6] * xc + m[7] * yc + m[8];
      s /= q, t /= q;
    }
    s = s < 0 ? 0 : (s > 1 ? 1 : s);
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    double st = s * t;
    double u = mp.A.x + mp.B.x * s + mp.C.x * t + mp.D.x * st;
    double v = mp.A.y + mp.B.y * s + mp.C.y * t + mp.D.y * st;
    Fixed fx = static_cast<Fixed>(std::floor(u * w * kOne));
    Fixed fy = static_cast<Fixed>(std::floor(v * h * kOne));
    if constexpr (kMask) {
      Put(row + i, MaskAlpha(ShadeTexel<kTex, kBilinear>(sh, fx, fy), mask, u, v), sh.tint,
          sh.over);
    } else {
      Shade<kTex, kBilinear>(sh, row + i, fx, fy);
    }
  }
}

// Any mapping: projective quads, uvs that are not a parallelogram, or an alpha mask.
template <bool kTex, bool kBilinear, bool kMask = false>
void RasterGeneral(const Job& job, const Vector2* poly, int n, int bx0, int by0, int bx1, int by1) {
  const Shader sh{job.smp, job.tint, job.over, job.minX, job.maxX, job.minY, job.maxY};
  ForEachSpan(poly, n, bx0, by0, bx1, by1, [&](int j, int lo, int hi) {
    Color32* row = job.pixels + static_cast<std::size_t>(j) * job.stride;
    DepthRuns(job, j, lo, hi, [&](int a, int b) {
      GeneralSpan<kTex, kBilinear, kMask>(sh, job.map, job.mask, row, a, b, j + 0.5);
    });
  });
}

using RasterFn = void (*)(const Job&, const Vector2*, int, int, int, int, int);

RasterFn PickRaster(const Job& job, bool hasTex, bool bilinear) {
  bool linear = !job.map.projective && job.map.D.x == 0 && job.map.D.y == 0;
  if (job.hasMask) {
    if (!hasTex) return RasterGeneral<false, false, true>;
    if (bilinear) return RasterGeneral<true, true, true>;
    return RasterGeneral<true, false, true>;
  }
  if (!hasTex) return RasterLinear<false, false>;
  if (linear) {
    if (bilinear) return RasterLinear<true, true>;
    return RasterLinear<true, false>;
  }
  if (bilinear) return RasterGeneral<true, true>;
  return RasterGeneral<true, false>;
}

// Shapes covering many pixels (backgrounds, panels: most of a frame's pixels) are drawn in bands
// of rows on several threads. Each row's pixels depend only on the shape and on that row, so the
// picture is the same.
void Raster(const Job& job, bool hasTex, bool bilinear, const Vector2* poly, int n, int bx0,
            int by0, int bx1, int by1) {
  RasterFn fn = PickRaster(job, hasTex, bilinear);
  double xmin = poly[0].x, xmax = poly[0].x, ymin = poly[0].y, ymax = poly[0].y;
  for (int k = 1; k < n; ++k) {
    xmin = std::min<double>(xmin, poly[k].x), xmax = std::max<double>(xmax, poly[k].x);
    ymin = std::min<double>(ymin, poly[k].y), ymax = std::max<double>(ymax, poly[k].y);
  }
  int y0 = std::max(by0, static_cast<int>(std::max(-1e9, std::floor(ymin))));
  int y1 = std::min(by1, static_cast<int>(std::min(1e9, std::ceil(ymax) + 1)));
  int x0 = std::max(bx0, static_cast<int>(std::max(-1e9, std::floor(xmin))));
  int x1 = std::min(bx1, static_cast<int>(std::min(1e9, std::ceil(xmax) + 1)));
  if (x1 <= x0 || y1 <= y0) return;
  ParallelRows(y0, y1, x1 - x0, [&](int from, int to) { fn(job, poly, n, bx0, from, bx1, to); });
}

// 3x3 inverse (row-major); false when singular.
bool Invert3(const double h[9], double out[9]) {
  double a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7], l = h[8];
  double A = e * l - f * k, B = -(d * l - f * g), C = d * k - e * g;
  double det = a * A + b * B + c * C;
  double scale = std::abs(a) + std::abs(b) + std::abs(d) + std::abs(e);
  if (!(std::abs(det) > 1e-12 * scale * scale) || !std::isfinite(det)) return false;
  double inv = 1.0 / det;
  out[0] = A * inv, out[1] = -(b * l - c * k) * inv, out[2] = (b * f - c * e) * inv;
  out[3] = B * inv, out[4] = (a * l - c * g) * inv, out[5] = -(a * f - c * d) * inv;
  out[6] = C * inv, out[7] = -(a * k - b * g) * inv, out[8] = (a * e - b * d) * inv;
  return true;
}

double Cross(Vector2 o, Vector2 a, Vector2 b) {
  return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
         (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

bool Finite(const Vector2* p, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y)) return false;
  return true;
}

}  // namespace

Painter::Painter(RenderTexture& target)
    : pixels_(target.pixels()),
      width_(target.width()),
      height_(target.height()),
      target_(&target) {}

Painter::Painter(Color32* pixels, int width, int height)
    : pixels_(pixels), width_(width), height_(height) {}

void Painter::PushClip(const Rect& clip) {
  Box b = ClipBox(&clip);
  clips_.push_back(b);
}

void Painter::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

Rect Painter::clip() const {
  Box b = ClipBox(nullptr);
  return Rect::MinMaxRect(static_cast<float>(b.x0), static_cast<float>(b.y0),
                          static_cast<float>(b.x1), static_cast<float>(b.y1));
}

Painter::Box Painter::ClipBox(const Rect* extra) const {
  Box b = clips_.empty() ? Box{0, 0, width_, height_} : clips_.back();
  if (extra) {
    auto lo = [](double v) {
      v = std::clamp(v, -1e9, 1e9);  // also keeps infinities in int range
      return static_cast<int>(std::ceil(v - 0.5));
    };
    b.x0 = std::max(b.x0, lo(extra->xMin())), b.x1 = std::min(b.x1, lo(extra->xMax()));
    b.y0 = std::max(b.y0, lo(extra->yMin())), b.y1 = std::min(b.y1, lo(extra->yMax()));
  }
  if (b.x1 < b.x0) b.x1 = b.x0;
  if (b.y1 < b.y0) b.y1 = b.y0;
  return b;
}

namespace {

// The texel range (16.16) that the samples of a shape stay in: the uv rectangle of its corners,
// so that no stray texel comes in across a wrap.
void TexelRange(const Vector2* uvs, int nuv, int w, int h, bool bilinear, Fixed& minX, Fixed& maxX,
                Fixed& minY, Fixed& maxY) {
  float u0 = uvs[0].x, u1 = uvs[0].x, v0 = uvs[0].y, v1 = uvs[0].y;
  for (int k = 1; k < nuv; ++k) {
    u0 = std::min(u0, uvs[k].x), u1 = std::max(u1, uvs[k].x);
    v0 = std::min(v0, uvs[k].y), v1 = std::max(v1, uvs[k].y);
  }
  auto fixed = [](double v) { return static_cast<Fixed>(std::floor(std::clamp(v, -1e12, 1e12))); };
  Fixed edge = bilinear ? 0 : 1;  // point sampling: u = 1 is the last texel
  minX = fixed(u0 * w * kOne), maxX = fixed(u1 * w * kOne) - edge;
  minY = fixed(v0 * h * kOne), maxY = fixed(v1 * h * kOne) - edge;
  maxX = std::max(maxX, minX), maxY = std::max(maxY, minY);
}

bool MakeSampler(const Texture* tex, Sampler& smp) {
  if (!tex) return false;
  smp.texels = tex->sampledTexels();
  smp.w = tex->width();
  smp.h = tex->height();
  smp.wrap = tex->wrapMode;
  return smp.texels && smp.w > 0 && smp.h > 0;
}

// Fills in the samplers, tint and texel ranges of a job and rasterises the polygon.
void Run(Job& job, const Texture* tex, FilterMode filter, const Vector2* uvs, int nuv, Color tint,
         const Vector2* poly, int n, int bx0, int by0, int bx1, int by1,
         const Texture* mask = nullptr) {
  bool bilinear = filter != FilterMode::Point;
  bool hasTex = MakeSampler(tex, job.smp);
  if (hasTex)
    TexelRange(uvs, nuv, job.smp.w, job.smp.h, bilinear, job.minX, job.maxX, job.minY, job.maxY);
  job.hasMask = MakeSampler(mask, job.mask.smp);
  if (job.hasMask) {
    MaskSampler& m = job.mask;
    m.bilinear = mask->filterMode != FilterMode::Point;
    TexelRange(uvs, nuv, m.smp.w, m.smp.h, m.bilinear, m.minX, m.maxX, m.minY, m.maxY);
  }
  Color32 t = tint;
  job.tint = {t.r, t.g, t.b, t.a, t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255};
  if (std::abs(job.map.D.x) < 1e-6f && std::abs(job.map.D.y) < 1e-6f) job.map.D = {0, 0};
  Raster(job, hasTex, hasTex && bilinear, poly, n, bx0, by0, bx1, by1);
}

}  // namespace

void Painter::DrawTriangle(const Vector2 corners[3], const Texture* tex, const Vector2 uvs[3],
                           Color tint, const Rect* clip, const Texture* alphaMask) {
  ++drawCount_;
  if (target_) target_->MarkUpdated();
  Vector2 uv[3] = {kFullUvs[0], kFullUvs[1], kFullUvs[2]};
  if (uvs) uv[0] = uvs[0], uv[1] = uvs[1], uv[2] = uvs[2];
  DrawTriangleClipped(corners, tex, uv, tint, ClipBox(clip), alphaMask);
}

struct Painter::DepthArgs {
  const float* depths;
  const float* w;  // null: affine
  float* buffer;
  bool write;
};

void Painter::DrawTriangleDepth(const Vector2 corners[3], const float depths[3], const float* w,
                                float* depth, bool writeDepth, const Texture* tex,
                                const Vector2 uvs[3], Color tint) {
  ++drawCount_;
  if (target_) target_->MarkUpdated();
  Vector2 uv[3] = {kFullUvs[0], kFullUvs[1], kFullUvs[2]};
  if (uvs) uv[0] = uvs[0], uv[1] = uvs[1], uv[2] = uvs[2];
  DepthArgs args{depths, w, depth, writeDepth};
  DrawTriangleClipped(corners, tex, uv, tint, ClipBox(nullptr), nullptr, &args);
}

void Painter::DrawTriangleClipped(const Vector2 p[3], const Texture* tex, const Vector2 uv[3],
                                  Color tint, const Box& box, const Texture* alphaMask,
                                  const DepthArgs* depth) {
  if (box.x0 >= box.x1 || box.y0 >= box.y1 || !Finite(p, 3)) return;
  double area = Cross(p[0], p[1], p[2]);
  if (area == 0) return;
  Job job{};
  job.pixels = pixels_;
  job.stride = width_;
  job.over = blend == Blend::Over;
  Mapping& map = job.map;
  // p = p0 + s (p1 - p0) + t (p2 - p0)
  double e1x = p[1].x - static_cast<double>(p[0].x), e1y = p[1].y - static_cast<double>(p[0].y);
  double e2x = p[2].x - static_cast<double>(p[0].x), e2y = p[2].y - static_cast<double>(p[0].y);
  double inv = 1.0 / area;
  map.m[0] = e2y * inv, map.m[1] = -e2x * inv, map.m[2] = (-e2y * p[0].x + e2x * p[0].y) * inv;
  map.m[3] = -e1y * inv, map.m[4] = e1x * inv, map.m[5] = (e1y * p[0].x - e1x * p[0].y) * inv;
  map.m[6] = 0, map.m[7] = 0, map.m[8] = 1;
  map.projective = false;
  map.A = uv[0], map.B = uv[1] - uv[0], map.C = uv[2] - uv[0], map.D = {0, 0};
  if (depth) {
    // Depth is linear across the screen: d0 + (d1 - d0) s + (d2 - d0) t.
    const float* d = depth->depths;
    double d1 = static_cast<double>(d[1]) - d[0], d2 = static_cast<double>(d[2]) - d[0];
    job.zbuf = depth->buffer;  // null: no test
    job.za = d1 * map.m[0] + d2 * map.m[3];
    job.zb = d1 * map.m[1] + d2 * map.m[4];
    job.zc = d[0] + d1 * map.m[2] + d2 * map.m[5];
    job.zwrite = depth->write;
    const float* w = depth->w;
    if (w && !(w[0] == w[1] && w[0] == w[2]) && w[0] > 0 && w[1] > 0 && w[2] > 0) {
      // Perspective: s = w1 s' / W and t = w2 t' / W with the screen's affine s', t' and
      // W = w0 + (w1 - w0) s' + (w2 - w0) t' (all scaled by 1 / w0).
      double r1 = w[1] / static_cast<double>(w[0]), r2 = w[2] / static_cast<double>(w[0]);
      double a[9];
      std::copy(map.m, map.m + 9, a);
      for (int k = 0; k < 3; ++k) {
        map.m[k] = r1 * a[k];
        map.m[3 + k] = r2 * a[3 + k];
        map.m[6 + k] = (r1 - 1) * a[k] + (r2 - 1) * a[3 + k] + (k == 2 ? 1 : 0);
      }
      map.projective = true;
    }
  }
  Vector2 poly[3] = {p[0], p[1], p[2]};
  if (area < 0) std::swap(poly[1], poly[2]);
  Run(job, tex, tex ? tex->filterMode : FilterMode::Point, uv, 3, tint, poly, 3, box.x0, box.y0,
      box.x1, box.y1, alphaMask);
}

void Painter::DrawQuad(const Vector2 corners[4], const Texture* tex, const Vector2 uvs[4],
                       Color tint, const Rect* clip) {
  ++drawCount_;
  if (target_) target_->MarkUpdated();
  const Vector2* uv = uvs ? uvs : kFullUvs;
  Box box = ClipBox(clip);
  if (box.x0 >= box.x1 || box.y0 >= box.y1 || !Finite(corners, 4)) return;
  const Vector2* p = corners;

  // Convex (either winding) with a regular square -> quad mapping, or else two triangles.
  bool pos = false, neg = false;
  for (int k = 0; k < 4; ++k) {
    double cr = Cross(p[k], p[(k + 1) % 4], p[(k + 2) % 4]);
    pos |= cr > 0;
    neg |= cr < 0;
  }
  // Square corners (0,0), (1,0), (1,1), (0,1) -> p0 (bl), p3 (br), p2 (tr), p1 (tl).
  double q[4][2] = {{p[0].x, p[0].y}, {p[3].x, p[3].y}, {p[2].x, p[2].y}, {p[1].x, p[1].y}};
  double h[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  bool ok = pos != neg;
  if (ok) {
    // How far the quad is from a parallelogram; under a hundredth of a pixel it is one.
    double sx = q[0][0] - q[1][0] + q[2][0] - q[3][0];
    double sy = q[0][1] - q[1][1] + q[2][1] - q[3][1];
    double g = 0, hh = 0;
    if (std::abs(sx) + std::abs(sy) > 0.01) {
      double dx1 = q[1][0] - q[2][0], dx2 = q[3][0] - q[2][0];
      double dy1 = q[1][1] - q[2][1], dy2 = q[3][1] - q[2][1];
      double den = dx1 * dy2 - dx2 * dy1;
      if (den == 0) {
        ok = false;
      } else {
        g = (sx * dy2 - dx2 * sy) / den;
        hh = (dx1 * sy - sx * dy1) / den;
      }
    }
    h[0] = q[1][0] - q[0][0] + g * q[1][0];
    h[1] = q[3][0] - q[0][0] + hh * q[3][0];
    h[2] = q[0][0];
    h[3] = q[1][1] - q[0][1] + g * q[1][1];
    h[4] = q[3][1] - q[0][1] + hh * q[3][1];
    h[5] = q[0][1];
    h[6] = g, h[7] = hh, h[8] = 1;
  }
  Job job{};
  Mapping& map = job.map;
  if (!ok || !Invert3(h, map.m)) {
    Vector2 t0[3] = {p[0], p[1], p[2]}, u0[3] = {uv[0], uv[1], uv[2]};
    Vector2 t1[3] = {p[0], p[2], p[3]}, u1[3] = {uv[0], uv[2], uv[3]};
    DrawTriangleClipped(t0, tex, u0, tint, box);
    DrawTriangleClipped(t1, tex, u1, tint, box);
    return;
  }
  map.projective = h[6] != 0 || h[7] != 0;
  map.A = uv[0];
  map.B = uv[3] - uv[0];
  map.C = uv[1] - uv[0];
  map.D = uv[0] - uv[1] - uv[3] + uv[2];
  job.pixels = pixels_;
  job.stride = width_;
  job.over = blend == Blend::Over;
  Vector2 poly[4] = {p[0], p[1], p[2], p[3]};
  if (neg) std::swap(poly[1], poly[3]);  // counter-clockwise for the edge tests
  Run(job, tex, tex ? tex->filterMode : FilterMode::Point, uv, 4, tint, poly, 4, box.x0, box.y0,
      box.x1, box.y1);
}

void Painter::FillRect(const Rect& rect, Color color) {
  Vector2 c[4] = {{rect.xMin(), rect.yMin()},
                  {rect.xMin(), rect.yMax()},
                  {rect.xMax(), rect.yMax()},
                  {rect.xMax(), rect.yMin()}};
  DrawQuad(c, nullptr, nullptr, color);
}

void Painter::Clear(Color color) {
  if (target_) target_->MarkUpdated();
  Box b = ClipBox(nullptr);
  Color32 c = color;
  if (b.x0 >= b.x1) return;
  ParallelRows(b.y0, b.y1, b.x1 - b.x0, [&](int from, int to) {
    for (int j = from; j < to; ++j)
      std::fill(pixels_ + static_cast<std::size_t>(j) * width_ + b.x0,
                pixels_ + static_cast<std::size_t>(j) * width_ + b.x1, c);
  });
}

}  // namespace gb
