#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/ui/graphic.h"

namespace gb {

class Texture2D;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A string on a canvas, in the built-in bitmap font (BitmapFont). Metrics are those of a
// fixed-advance font: every character (UTF-8 code point) advances by half the font size, a
// line is lineSpacing × fontSize high, and "\n" breaks lines. Glyph cells are a sixth of the
// advance wide and kCellHeight × fontSize high, starting kGlyphTop × fontSize below the top of
// the line; characters without a glyph (any non-ASCII code point) draw as an outlined box.
// Each line is one quad over a point-sampled texture of the string's cells (one texel per
// cell, already in the text colour), so the cost follows the area drawn, not the glyph count.
class Text : public Graphic {
  GB_CLASS(Text, Graphic)
 public:
  Text() { color = Color(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1); }

  std::string text;
  int fontSize = 14;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;

  // The string, for code and tools that read a text by its class.
  const std::string& GetText() const { return text; }
  void SetText(std::string value) { text = std::move(value); }

  static constexpr float kAdvance = 0.5f;     // character advance per unit of font size
  static constexpr float kCellHeight = 0.1f;  // glyph cell height per unit of font size
  static constexpr float kGlyphTop = 0.15f;   // line top to glyph top, per unit of font size
  float preferredWidth() const;
  float preferredHeight() const;

  void OnPopulateMesh(VertexHelper& vh) const override;
  // The cells of the current string and colour.
  const Texture* mainTexture() const override;

 private:
  // Rebuilt when the string or the colour changes; a new texture each time, so a copy made by
  // Instantiate can keep sharing the old one.
  struct GlyphCells {
    std::string text;
    Color32 color;
    std::shared_ptr<Texture2D> texture;
  };
  mutable GlyphCells cells_;
  const Texture2D* UpdateCells() const;
};

}  // namespace gb
