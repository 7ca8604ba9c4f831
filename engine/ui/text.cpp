/*
 * Turns a string and its settings into laid out lines and one textured quad, and keeps the result
 * until an input changes. Settings gathers the inputs, and Update compares them with the stored
 * ones before it lays out and draws again. layout, mainTexture and OnPopulateMesh go through
 * Update, so whichever runs first does the work and the others reuse it.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/glyph_picture.h"
#include "engine/ui/rect_transform.h"

namespace gb {

GB_DEFINE_CLASS(Text) {}

TextGenerationSettings Text::Settings() const {
  TextGenerationSettings s;
  s.fontSize = fontSize;
  s.lineSpacing = lineSpacing;
  s.alignment = alignment;
  s.horizontalOverflow = horizontalOverflow;
  s.verticalOverflow = verticalOverflow;
  s.resizeTextForBestFit = resizeTextForBestFit;
  s.resizeTextMinSize = resizeTextMinSize;
  s.resizeTextMaxSize = resizeTextMaxSize;
  if (RectTransform* rt = rectTransform()) s.rect = rt->rect();
  return s;
}

Font& Text::font() const {
  return FontLibrary::Default();
}

float Text::preferredWidth() const {
  return PreferredTextWidth(font(), text, Settings());
}

float Text::preferredHeight() const {
  return PreferredTextHeight(font(), text, Settings());
}

// The reference points into drawn_, so a later rebuild changes what it refers to.
const TextLayout& Text::layout() const {
  return Update().layout;
}

const Text::Drawn& Text::Update() const {
  Font& f = font();
  TextGenerationSettings s = Settings();
  uint64_t generation = FontLibrary::generation();
  // Colour is not compared: it goes into the quad in OnPopulateMesh, so recolouring a text
  // rebuilds nothing here.
  if (drawn_.valid && drawn_.fontGeneration == generation && drawn_.text == text &&
      drawn_.settings == s)
    return drawn_;
  Drawn d;
  d.valid = true;
  d.text = text;
  d.fontGeneration = generation;
  d.settings = s;
  d.layout = LayoutText(f, text, s);
  // A texture no copy of this text shares is drawn over again.
  GlyphPicture picture = GlyphPicture::Draw(f, d.layout, std::move(drawn_.texture));
  d.texture = std::move(picture.texture);
  d.quad = picture.quad;
  drawn_ = std::move(d);
  return drawn_;
}

const Texture* Text::mainTexture() const {
  // An empty string returns before Update, so the last drawing stays stored.
  if (text.empty()) return nullptr;
  return Update().texture.get();
}

void Text::OnPopulateMesh(VertexHelper& vh) const {
  vh.Clear();
  if (!rectTransform() || text.empty()) return;
  const Drawn& d = Update();
  if (!d.texture) return;
  AddQuad(vh, d.quad.min(), d.quad.max(), color, {0, 0}, {1, 1});
}

}  // namespace gb
