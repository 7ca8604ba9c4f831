#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace gb {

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

// A string on a canvas. Metrics are those of a fixed-advance font: every character (UTF-8
// code point) advances by half the font size, a line is lineSpacing × fontSize high, and "\n"
// breaks lines. Drawn as one block per visible character.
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

  static constexpr float kAdvance = 0.5f;  // character advance per unit of font size
  float preferredWidth() const;
  float preferredHeight() const;

  void OnPopulateMesh(VertexHelper& vh) const override;
};

}  // namespace gb
