#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/ui/text_layout.h"

namespace gb {

class Painter;
class Texture;
struct RenderView;

// How the lines of a text mesh line up with one another.
enum class TextAlignment { Left, Center, Right };

// A text on a 3D object, drawn by the MeshRenderer of its object (no MeshFilter needed): the
// renderer's enabled flag shows and hides it, its sorting places it. The lines lie in the
// object's local x-y plane, facing -z, in the font FontLibrary finds, in `color` (unlit, seen
// from both sides, tested against the depth of the meshes drawn before it but not hiding them).
// One font pixel at `fontSize` is `characterSize` / 10 local units; `anchor` is the point of the
// block of lines that sits on the object's pivot, `alignment` how the lines line up in it.
class TextMesh : public Component {
  GB_CLASS(TextMesh, Component)
 public:
  TextMesh() = default;
  // A copy shares nothing it has drawn.
  TextMesh(const TextMesh& other);

  std::string text;
  Color color = Color::white();
  int fontSize = 0;  // 0: the font's default of 16
  float characterSize = 1;
  float lineSpacing = 1;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;

  // The string, for code and tools that read a text by its class.
  const std::string& GetText() const { return text; }
  void SetText(std::string value) { text = std::move(value); }

  static constexpr int kDefaultFontSize = 16;
  // The block of lines in local units (from the line boxes, so an empty text is empty).
  Rect localRect() const;
  // localRect carried by the matrix.
  Bounds WorldBounds(const Matrix4x4& localToWorld) const;
  // Draws it at that matrix into the view (the object's MeshRenderer calls this).
  void Draw(const RenderView& view, Painter& painter, const Matrix4x4& localToWorld) const;

 private:
  int FontPixels() const;
  // The layout at a raster size, in font pixels with the pivot at the origin.
  TextLayout Layout(int rasterSize) const;
  struct Drawn {
    std::string text;
    uint64_t fontGeneration = 0;
    int rasterSize = 0;
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    std::shared_ptr<Texture> texture;
    Rect quad;  // raster pixels
    bool valid = false;
  };
  mutable Drawn drawn_;
};

}  // namespace gb
