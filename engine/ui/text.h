#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace gb {

class Font;

// A string on a canvas, laid out inside its rectangle (TextLayout) and drawn in the font that
// FontLibrary finds: a real font file with Latin and Chinese glyphs, or the built-in bitmap
// font without one. The glyphs of the shown lines are drawn once into a texture of coverage,
// kept while the string, the font, the settings and the rectangle stay the same, and shown as
// one quad in the text colour; the glyph bitmaps themselves are cached by the font per size.
class Text : public Graphic {
  GB_CLASS(Text, Graphic)
 public:
  Text() { color = Color(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1); }

  std::string text;
  int fontSize = 14;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  // The string, for code and tools that read a text by its class.
  const std::string& GetText() const { return text; }
  void SetText(std::string value) { text = std::move(value); }

  // What layout reads: the widest line with no wrapping, and the height of every line wrapped
  // to the rectangle's width, both at fontSize.
  float preferredWidth() const;
  float preferredHeight() const;

  // The lines as they are drawn now (with the size that best fit chose).
  const TextLayout& layout() const;
  Font& font() const;

  void OnPopulateMesh(VertexHelper& vh) const override;
  // The coverage of the shown glyphs.
  const Texture* mainTexture() const override;

 private:
  TextGenerationSettings Settings() const;
  // Rebuilt when anything it depends on changes; a new texture each time, so a copy made by
  // Instantiate can keep sharing the old one.
  struct Drawn {
    std::string text;
    uint64_t fontGeneration = 0;
    TextGenerationSettings settings;
    TextLayout layout;
    std::shared_ptr<Texture> texture;  // null: nothing to draw
    Rect quad;                         // where the texture goes, in local space
    bool valid = false;
  };
  mutable Drawn drawn_;
  const Drawn& Update() const;
};

}  // namespace gb
