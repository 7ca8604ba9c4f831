#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/render/texture_2d.h"

namespace gb {

// A rectangle of a texture shown as a picture: its size in world units is the rectangle's
// pixel size divided by pixelsPerUnit, placed around its pivot.
class Sprite : public Object {
 public:
  Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
         Vector4 border);
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  // pivot is normalised over the rectangle ((0, 0) bottom-left, (0.5, 0.5) centre);
  // border (left, bottom, right, top, in pixels) is for sliced UI images.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                        Vector4 border = {});

  std::string name;

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Rect textureRect() const { return rect_; }
  // In pixels from the rectangle's bottom-left corner (normalizedPivot: as fractions).
  Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
  Vector2 normalizedPivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vector4 border() const { return border_; }
  // Local bounds in world units around the pivot (z size 0).
  Bounds bounds() const;
  // Texture coordinates of the rectangle's corners: bottom-left, top-left, top-right, bottom-right.
  void GetUVs(Vector2 out[4]) const;

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_ = 100;
  Vector4 border_;
};

}  // namespace gb
