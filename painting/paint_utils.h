#pragma once

#include <memory>

namespace gb {
class Sprite;
class Texture2D;
}  // namespace gb

namespace DaubCanvas {

// Texture conversions that front ends run before handing a picture or pattern to a canvas. Each
// returns a new texture that the caller owns.
class PaintUtils {
 public:
  // The sprite's own rectangle of its texture (position and size truncated) as an ARGB32 texture
  // without mipmaps, applied; null for no sprite.
  static std::shared_ptr<gb::Texture2D> ConvertSpriteToTexture2D(
      const std::shared_ptr<gb::Sprite>& sr);
  // A readable copy made on the graphics device (blit into a temporary target, read back):
  // RGBA32, applied. Logs "READ DONE!".
  static std::shared_ptr<gb::Texture2D> ReadUnreadableTexture(
      const std::shared_ptr<gb::Texture2D>& texture);
  // The picture turned by `angle` degrees about its centre; texels turned in from outside are
  // transparent. Logs "rotating".
  static std::shared_ptr<gb::Texture2D> RotateTexture(const std::shared_ptr<gb::Texture2D>& tex,
                                                      float angle);
  static float rot_x(float angle, float x, float y);
  static float rot_y(float angle, float x, float y);
};

}  // namespace DaubCanvas
