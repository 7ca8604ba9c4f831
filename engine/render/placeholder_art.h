#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"

namespace gb {

// Generated textures for placeholder art: solid shapes in one colour on transparent texels
// (which keep the shape's colour, so bilinear edges stay clean), edges smoothed over one
// texel. Clamped, bilinear, applied. Sprites cover the whole texture, pivot at the centre.
// Each picture is drawn once per process: the same parameters give the same texture (and the
// same sprite), shared like an imported asset, so treat it as read-only; draw into a texture of
// your own instead.
class PlaceholderArt {
 public:
  static std::shared_ptr<Texture2D> Solid(int width, int height, Color color);
  // An ellipse filling the texture (a circle when square).
  static std::shared_ptr<Texture2D> Circle(int width, int height, Color color);
  static std::shared_ptr<Texture2D> RoundedBox(int width, int height, float radius, Color color);
  // A ring of the given thickness (texels) inside the texture.
  static std::shared_ptr<Texture2D> Ring(int width, int height, float thickness, Color color);
  // A filled polygon through `corners`, given as fractions of the texture ((0, 0) bottom-left,
  // (1, 1) top-right), in order around it (stars and other concave outlines too).
  static std::shared_ptr<Texture2D> Polygon(int width, int height,
                                            const std::vector<Vector2>& corners, Color color);

  static std::shared_ptr<Sprite> SolidSprite(int width, int height, Color color,
                                             float pixelsPerUnit = 100);
  static std::shared_ptr<Sprite> CircleSprite(int width, int height, Color color,
                                              float pixelsPerUnit = 100);
  static std::shared_ptr<Sprite> RoundedBoxSprite(int width, int height, float radius, Color color,
                                                  float pixelsPerUnit = 100);
  static std::shared_ptr<Sprite> PolygonSprite(int width, int height,
                                               const std::vector<Vector2>& corners, Color color,
                                               float pixelsPerUnit = 100);
  // The whole texture, pivot normalised.
  static std::shared_ptr<Sprite> SpriteOf(std::shared_ptr<Texture2D> texture,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
};

}  // namespace gb
