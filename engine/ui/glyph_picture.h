#pragma once

#include <memory>

#include "engine/math/rect.h"

namespace gb {

class Font;
class Texture;
struct TextLayout;

// The shown glyphs of a laid-out text drawn once into a texture of coverage (white texels whose
// alpha is the ink, bilinear and clamped), at whole-pixel pen positions, with the rectangle it
// covers in the layout's space (a texel to spare around the ink).
struct GlyphPicture {
  std::shared_ptr<Texture> texture;  // null: nothing has ink, or it would be too large to draw
  Rect quad;

  // `reuse`, a texture an earlier call made, is drawn over again when nobody else holds it and
  // it has the size needed.
  static GlyphPicture Draw(Font& font, const TextLayout& layout,
                           std::shared_ptr<Texture> reuse = nullptr);
};

}  // namespace gb
