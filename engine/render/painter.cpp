#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace gb {

namespace {

constexpr Vector2 kFullUvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

int WrapIndex(int i, int n, TextureWrapMode mode) {
  switch (mode) {
    case TextureWrapMode::Clamp:
      return i < 0 ? 0 : (i >= n ? n - 1 : i);
    case TextureWrapMode::Repeat: {
      int m = i % n;
      return m < 0 ? m + n : m;
    }
    case TextureWrapMode::Mirror: {
      int p = 2 * n;
      int m = i % p;
      if (m < 0) m += p;
      return m >= n ? p - 1 - m : m;
    }
    case TextureWrapMode::MirrorOnce:
      if (i < 0) i = -i - 1;
      return i >= n ? n - 1 : i;
  }
  return 0;
}

struct Sampler {
  const Color32* texels = nullptr;
  int w = 0, h = 0;
  TextureWrapMode wrap = TextureWrapMode::Clamp;
};

struct Tint {
  int r, g, b, a;
};

// The texel under (u, v), nearest.
inline Color32 SamplePoint(const Sampler& s, double u, double v) {
  int x = static_cast<int>(std::floor(u * s.w));
  int y = static_cast<int>(std::floor(v * s.h));
  if (x < 0 || x >= s.w) x = WrapIndex(x, s.w, s.wrap);
  if (y < 0 || y >= s.h) y = WrapIndex(y, s.h, s.wrap);
  return s.texels[static_cast<std::size_t>(y) * s.w + x];
}

// Bilinear, weighted by alpha so that transparent texels do not darken edges.
inline Color32 SampleBilinear(const Sampler& s, double u, double v) {
  double fx = u * s.w - 0.5, fy = v * s.h - 0.5;
  double flx = std::floor(fx), fly = std::floor(fy);
  int x0 = static_cast<int>(flx), y0 = static_cast<int>(fly);
  int wx = static_cast<int>((fx - flx) * 16.0 + 0.5);  // 0..16
  int wy = static_cast<int>((fy - fly) * 16.0 + 0.5);
  int x1 = x0 + 1, y1 = y0 + 1;
  if (wx == 16) x0 = x1, wx = 0;
  if (wy == 16) y0 = y1, wy = 0;
  if (x0 < 0 || x0 >= s.w) x0 = WrapIndex(x0, s.w, s.wrap);
  if (y0 < 0 || y0 >= s.h) y0 = WrapIndex(y0, s.h, s.wrap);
  const Color32* r0 = s.texels + static_cast<std::size_t>(y0) * s.w;
  if (wx == 0 && wy == 0) return r0[x0];
  if (x1 < 0 || x1 >= s.w) x1 = WrapIndex(x1, s.w, s.wrap);
  if (y1 < 0 || y1 >= s.h) y1 = WrapIndex(y1, s.h, s.wrap);
  const Color32* r1 = s.texels + static_cast<std::size_t>(y1) * s.w;
  const Color32 c[4] = {r0[x0], r0[x1], r1[x0], r1[x1]};
  const int w[4] = {(16 - wx) * (16 - wy), wx * (16 - wy), (16 - wx) * wy, wx * wy};  // sum 256
  if ((c[0].a & c[1].a & c[2].a & c[3].a) == 255) {
    int r = 0, g = 0, b = 0;
    for (int k = 0; k < 4; ++k) r += w[k] * c[k].r, g += w[k] * c[k].g, b += w[k] * c[k].b;
    return {static_cast<uint8_t>((r + 128) >> 8), static_cast<uint8_t>((g + 128) >> 8),
            static_cast<uint8_t>((b + 128) >> 8), 255};
  }
  int a = 0, r = 0, g = 0, b = 0;
  for (int k = 0; k < 4; ++k) {
    int wa = w[k] * c[k].a;
    a += wa, r += wa * c[k].r, g += wa * c[k].g, b += wa * c[k].b;
  }
  if (a == 0) return {};
  return {static_cast<uint8_t>((r + a / 2) / a), static_cast<uint8_t>((g + a / 2) / a),
          static_cast<uint8_t>((b + a / 2) / a), static_cast<uint8_t>((a + 128) >> 8)};
}

inline uint8_t Mul255(int a, int b) {
  return static_cast<uint8_t>((a * b + 127) / 255);
}

inline void Put(Color32& d, Color32 t, const Tint& tint, bool over) {
  int r = Mul255(t.r, tint.r), g = Mul255(t.g, tint.g), b = Mul255(t.b, tint.b);
  int a = Mul255(t.a, tint.a);
  if (!over || a == 255) {
    d = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
         static_cast<uint8_t>(a)};
    return;
  }
  if (a == 0) return;
  int ia = 255 - a;
  d.r = static_cast<uint8_t>((r * a + d.r * ia + 127) / 255);
  d.g = static_cast<uint8_t>((g * a + d.g * ia + 127) / 255);
  d.b = static_cast<uint8_t>((b * a + d.b * ia + 127) / 255);
  d.a = static_cast<uint8_t>(a + (d.a * ia + 127) / 255);
}

// Pixel centre -> (S, T, W); s = S / W, t = T / W; uv = A + B s + C t + D s t.
struct Mapping {
  double m[9];
  bool projective;
  Vector2 A, B, C, D;
};

struct Edge {
  double a, b, c;  // a * x + b * y + c >= 0 inside (ties: see Owns)
};

// Pixels whose centres lie inside a convex polygon (counter-clockwise, y up). A centre exactly
// on an edge belongs to one of the two polygons sharing it, so shared edges draw once.
template <bool kTex, bool kBilinear, bool kProj>
void Raster(Color32* pixels, int stride, int bx0, int by0, int bx1, int by1, const Vector2* poly,
            int n, const Mapping& map, const Sampler& smp, const Tint& tint, bool over) {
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
  int y0 = std::max(by0, static_cast<int>(std::ceil(ymin - 0.5)));
  int y1 = std::min(by1, static_cast<int>(std::ceil(ymax - 0.5)) + 1);
  const double* m = map.m;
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
      double bound = -K / e.a;
      double ci = std::ceil(bound - 0.5);
      if (e.a > 0) {
        if (ci > lo) lo = ci >= hi ? hi : static_cast<int>(ci);
      } else {
        if (ci < hi) hi = ci <= lo ? lo : static_cast<int>(ci);
      }
    }
    if (lo >= hi) continue;
    Color32* row = pixels + static_cast<std::size_t>(j) * stride;
    double xc = lo + 0.5;
    double S0 = m[0] * xc + m[1] * yc + m[2];
    double T0 = m[3] * xc + m[4] * yc + m[5];
    double W0 = m[6] * xc + m[7] * yc + m[8];
    for (int i = lo; i < hi; ++i) {
      double k = i - lo;
      double s = S0 + k * m[0], t = T0 + k * m[3];
      if constexpr (kProj) {
        double w = W0 + k * m[6];
        s /= w, t /= w;
      }
      s = s < 0 ? 0 : (s > 1 ? 1 : s);
      t = t < 0 ? 0 : (t > 1 ? 1 : t);
      Color32 texel{255, 255, 255, 255};
      if constexpr (kTex) {
        double st = s * t;
        double u = map.A.x + map.B.x * s + map.C.x * t + map.D.x * st;
        double v = map.A.y + map.B.y * s + map.C.y * t + map.D.y * st;
        texel = kBilinear ? SampleBilinear(smp, u, v) : SamplePoint(smp, u, v);
      }
      Put(row[i], texel, tint, over);
    }
  }
}

using RasterFn = void (*)(Color32*, int, int, int, int, int, const Vector2*, int, const Mapping&,
                          const Sampler&, const Tint&, bool);

RasterFn PickRaster(bool tex, bool bilinear, bool proj) {
  if (!tex) return proj ? &Raster<false, false, true> : &Raster<false, false, false>;
  if (bilinear) return proj ? &Raster<true, true, true> : &Raster<true, true, false>;
  return proj ? &Raster<true, false, true> : &Raster<true, false, false>;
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

bool MakeSampler(const Texture* tex, Sampler& s) {
  if (!tex) return false;
  s.texels = tex->sampledTexels();
  s.w = tex->width();
  s.h = tex->height();
  s.wrap = tex->wrapMode;
  return s.texels && s.w > 0 && s.h > 0;
}

Tint MakeTint(Color c) {
  Color32 t = c;
  return {t.r, t.g, t.b, t.a};
}

}  // namespace

void Painter::DrawTriangle(const Vector2 corners[3], const Texture* tex, const Vector2 uvs[3],
                           Color tint, const Rect* clip) {
  ++drawCount_;
  if (target_) target_->MarkUpdated();
  Vector2 uv[3] = {kFullUvs[0], kFullUvs[1], kFullUvs[2]};
  if (uvs) uv[0] = uvs[0], uv[1] = uvs[1], uv[2] = uvs[2];
  DrawTriangleClipped(corners, tex, uv, tint, ClipBox(clip));
}

void Painter::DrawTriangleClipped(const Vector2 p[3], const Texture* tex, const Vector2 uv[3],
                                  Color tint, const Box& box) {
  if (box.x0 >= box.x1 || box.y0 >= box.y1 || !Finite(p, 3)) return;
  double area = Cross(p[0], p[1], p[2]);
  if (area == 0) return;
  Mapping map;
  // p = p0 + s (p1 - p0) + t (p2 - p0)
  double e1x = p[1].x - static_cast<double>(p[0].x), e1y = p[1].y - static_cast<double>(p[0].y);
  double e2x = p[2].x - static_cast<double>(p[0].x), e2y = p[2].y - static_cast<double>(p[0].y);
  double inv = 1.0 / area;
  map.m[0] = e2y * inv, map.m[1] = -e2x * inv, map.m[2] = (-e2y * p[0].x + e2x * p[0].y) * inv;
  map.m[3] = -e1y * inv, map.m[4] = e1x * inv, map.m[5] = (e1y * p[0].x - e1x * p[0].y) * inv;
  map.m[6] = 0, map.m[7] = 0, map.m[8] = 1;
  map.projective = false;
  map.A = uv[0], map.B = uv[1] - uv[0], map.C = uv[2] - uv[0], map.D = {0, 0};
  Vector2 poly[3] = {p[0], p[1], p[2]};
  if (area < 0) std::swap(poly[1], poly[2]);
  Sampler smp;
  bool hasTex = MakeSampler(tex, smp);
  bool bilinear = hasTex && tex->filterMode != FilterMode::Point;
  PickRaster(hasTex, bilinear, false)(pixels_, width_, box.x0, box.y0, box.x1, box.y1, poly, 3, map,
                                      smp, MakeTint(tint), blend == Blend::Over);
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
  double cr[4];
  bool pos = false, neg = false;
  for (int k = 0; k < 4; ++k) {
    cr[k] = Cross(p[k], p[(k + 1) % 4], p[(k + 2) % 4]);
    pos |= cr[k] > 0;
    neg |= cr[k] < 0;
  }
  // Square corners (0,0), (1,0), (1,1), (0,1) -> p0 (bl), p3 (br), p2 (tr), p1 (tl).
  double q[4][2] = {{p[0].x, p[0].y}, {p[3].x, p[3].y}, {p[2].x, p[2].y}, {p[1].x, p[1].y}};
  double h[9];
  double sx = q[0][0] - q[1][0] + q[2][0] - q[3][0];
  double sy = q[0][1] - q[1][1] + q[2][1] - q[3][1];
  bool ok = pos != neg;
  if (ok) {
    double g = 0, hh = 0;
    double extent = std::abs(q[2][0] - q[0][0]) + std::abs(q[2][1] - q[0][1]) +
                    std::abs(q[1][0] - q[3][0]) + std::abs(q[1][1] - q[3][1]);
    if (std::abs(sx) + std::abs(sy) > 1e-9 * extent) {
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
  Mapping map;
  if (!ok || !Invert3(h, map.m)) {
    Vector2 t0[3] = {p[0], p[1], p[2]}, u0[3] = {uv[0], uv[1], uv[2]};
    Vector2 t1[3] = {p[0], p[2], p[3]}, u1[3] = {uv[0], uv[2], uv[3]};
    DrawTriangleClipped(t0, tex, u0, tint, box);
    DrawTriangleClipped(t1, tex, u1, tint, box);
    return;
  }
  // W varies by at most |g| + |h| over the quad: below that the mapping is affine.
  map.projective = std::abs(h[6]) + std::abs(h[7]) > 1e-7;
  if (!map.projective) {
    double w = map.m[8] + 0.5 * (map.m[6] * (q[0][0] + q[2][0]) + map.m[7] * (q[0][1] + q[2][1]));
    for (double& v : map.m) v /= w;
  }
  map.A = uv[0];
  map.B = uv[3] - uv[0];
  map.C = uv[1] - uv[0];
  map.D = uv[0] - uv[1] - uv[3] + uv[2];
  Vector2 poly[4] = {p[0], p[1], p[2], p[3]};
  if (neg) std::swap(poly[1], poly[3]);  // counter-clockwise for the edge tests
  Sampler smp;
  bool hasTex = MakeSampler(tex, smp);
  bool bilinear = hasTex && tex->filterMode != FilterMode::Point;
  PickRaster(hasTex, bilinear, map.projective)(pixels_, width_, box.x0, box.y0, box.x1, box.y1,
                                               poly, 4, map, smp, MakeTint(tint),
                                               blend == Blend::Over);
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
  for (int j = b.y0; j < b.y1; ++j)
    std::fill(pixels_ + static_cast<std::size_t>(j) * width_ + b.x0,
              pixels_ + static_cast<std::size_t>(j) * width_ + b.x1, c);
}

}  // namespace gb
