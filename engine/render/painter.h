#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace gb {

class RenderTexture;
class Texture;

// Draws textured, tinted shapes into an RGBA8 pixel buffer (a render target). Coordinates are
// target pixels with the origin at the bottom-left corner: pixel (i, j) covers [i, i+1) x
// [j, j+1) and is drawn when its centre lies inside the shape (edges shared by two shapes are
// drawn once). Colours are straight alpha: texel * tint, then "over" the target
// (rgb = src * a + dst * (1 - a), alpha = a + dst alpha * (1 - a)), in 8-bit integer steps.
class Painter {
 public:
  enum class Blend { Over, Replace };

  explicit Painter(RenderTexture& target);
  Painter(Color32* pixels, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  Blend blend = Blend::Over;

  // Nested clip rectangles (target pixels) intersect; pixels are kept when their centre is
  // inside. Masks use these.
  void PushClip(const Rect& clip);
  void PopClip();
  Rect clip() const;

  // Corners in target pixels: bottom-left, top-left, top-right, bottom-right (any winding,
  // any convex quad; a parallelogram maps the texture affinely, other quads projectively).
  // tex null draws white; uvs null means the whole texture ((0,0), (0,1), (1,1), (1,0)).
  // clip, when given, is intersected with the current clip for this quad only.
  void DrawQuad(const Vector2 corners[4], const Texture* tex, const Vector2 uvs[4], Color tint,
                const Rect* clip = nullptr);
  // alphaMask, when given, multiplies the alpha of each drawn pixel by its own alpha at the same
  // uv (sampled by its own filter mode, clamped to the uv range of the triangle).
  void DrawTriangle(const Vector2 corners[3], const Texture* tex, const Vector2 uvs[3], Color tint,
                    const Rect* clip = nullptr, const Texture* alphaMask = nullptr);
  // A triangle of a 3D mesh: as DrawTriangle (no alpha mask), with a depth test. `depth` holds
  // one float a target pixel (smaller is nearer); a pixel is drawn where the triangle's depth
  // at its centre is at most the buffer's (so a triangle drawn again over itself passes), and
  // the buffer takes that depth when `writeDepth`. `depths` are the corners' depths, which the
  // triangle takes linearly across the screen. `w`, when given, is each corner's 1 / distance
  // from a perspective camera: the texture is then mapped perspective-correctly (a face
  // parallel to the view stays affine, as DrawTriangle maps it).
  void DrawTriangleDepth(const Vector2 corners[3], const float depths[3], const float* w,
                         float* depth, bool writeDepth, const Texture* tex, const Vector2 uvs[3],
                         Color tint);
  // An axis-aligned rectangle in one colour.
  void FillRect(const Rect& rect, Color color);
  // Sets every pixel inside the current clip (no blending).
  void Clear(Color color);

  int drawCount() const { return drawCount_; }

 private:
  struct Box {
    int x0, y0, x1, y1;  // pixel index ranges [x0, x1) x [y0, y1)
  };
  Box ClipBox(const Rect* extra) const;
  struct DepthArgs;
  void DrawTriangleClipped(const Vector2 p[3], const Texture* tex, const Vector2 uv[3], Color tint,
                           const Box& box, const Texture* alphaMask = nullptr,
                           const DepthArgs* depth = nullptr);

  Color32* pixels_;
  int width_;
  int height_;
  std::vector<Box> clips_;
  int drawCount_ = 0;
  RenderTexture* target_ = nullptr;
};

}  // namespace gb
