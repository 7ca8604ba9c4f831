/*
 * Turns a texture's pixel rectangle into a box in world units around the pivot and into normalised
 * texture coordinates.
 */
#include "engine/render/sprite.h"

namespace gb {

// A zero, negative or NaN pixelsPerUnit becomes 100, so bounds() can divide by it.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               Vector4 border)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      border_(border) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  auto s = std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
  if (s->texture_) s->name = s->texture_->name;
  return s;
}

Bounds Sprite::bounds() const {
  Vector3 size{rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_, 0};
  // A pivot of (0, 0) on 40 x 20 pixels at 100 per unit gives size (0.4, 0.2) and centre (0.2,
  // 0.1).
  Vector3 center{(0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y, 0};
  return Bounds(center, size);
}

void Sprite::GetUVs(Vector2 out[4]) const {
  // Without a texture, or with an empty one, a divisor of 1 avoids dividing by zero.
  float w = texture_ && texture_->width() > 0 ? static_cast<float>(texture_->width()) : 1.0f;
  float h = texture_ && texture_->height() > 0 ? static_cast<float>(texture_->height()) : 1.0f;
  float u0 = rect_.xMin() / w, u1 = rect_.xMax() / w;
  float v0 = rect_.yMin() / h, v1 = rect_.yMax() / h;
  out[0] = {u0, v0};
  out[1] = {u0, v1};
  out[2] = {u1, v1};
  out[3] = {u1, v0};
}

}  // namespace gb
