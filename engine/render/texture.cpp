/*
 * Turns negative sizes into zero and gives a texel's size in texture coordinates, 0 on an empty
 * axis.
 */
#include "engine/render/texture.h"

#include <algorithm>

namespace gb {

Texture::Texture(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)) {}

Texture::~Texture() = default;

Vector2 Texture::texelSize() const {
  return {width_ > 0 ? 1.0f / width_ : 0.0f, height_ > 0 ? 1.0f / height_ : 0.0f};
}

}  // namespace gb
