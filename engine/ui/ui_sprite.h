#pragma once

#include "engine/math/vector2.h"

namespace gb {

class Sprite;
class Texture;

// What the UI needs of sprites: texture, pixel size and texture coordinates.
class UISprite {
 public:
  static const Texture* TextureOf(const Sprite* sprite);
  static bool PixelSize(const Sprite* sprite, Vector2& size);
  // Sets the sprite's texture coordinates (leaves 0 ... 1 without a sprite).
  static void UVRect(const Sprite* sprite, Vector2& uvMin, Vector2& uvMax);
  static bool TextureSize(const Texture* texture, Vector2& size);
};

}  // namespace gb
