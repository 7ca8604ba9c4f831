#pragma once

#include <memory>
#include <string>

#include "engine/ui/font.h"

namespace gb {

// A TrueType or OpenType font file (the first face of a collection), read through FreeType.
// Glyphs are rasterised with light hinting when first drawn at a size and kept per size; the
// layout uses the unhinted advances. Null, with the reason in `error`, when the file cannot be
// opened as a font.
std::unique_ptr<Font> OpenFontFile(const std::string& path, std::string* error = nullptr);

}  // namespace gb
