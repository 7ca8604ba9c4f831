/*
 * Keeps one process-wide record of the font paths, the font found and a generation number.
 * Default() searches the paths on first use and remembers the outcome, even a failure, until
 * SetSearchPaths discards it.
 */
#include "engine/ui/font.h"

#include <memory>
#include <utility>

#include "engine/core/debug_log.h"
#include "engine/ui/bitmap_font.h"
#include "engine/ui/freetype_font.h"

namespace gb {

namespace {

struct Library {
  std::vector<std::string> paths = FontLibrary::DefaultSearchPaths();
  bool looked = false;
  uint64_t generation = 0;
  std::unique_ptr<Font> found;
};

Library& library() {
  static Library lib;
  return lib;
}

}  // namespace

std::vector<std::string> FontLibrary::DefaultSearchPaths() {
  return {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
}

const std::vector<std::string>& FontLibrary::searchPaths() {
  return library().paths;
}

void FontLibrary::SetSearchPaths(std::vector<std::string> paths) {
  Library& lib = library();
  lib.paths = std::move(paths);
  lib.looked = false;
  // The library owns the found font, so references taken from Default() end here; the raised
  // generation tells their users to fetch again.
  lib.found.reset();
  ++lib.generation;
}

uint64_t FontLibrary::generation() {
  return library().generation;
}

Font& FontLibrary::Default() {
  Library& lib = library();
  if (!lib.looked) {
    // Set before the search so that a failed one is not repeated, and its warning not logged
    // again, at every text.
    lib.looked = true;
    std::string tried;
    for (const std::string& path : lib.paths) {
      std::string error;
      lib.found = OpenFontFile(path, &error);
      if (lib.found) break;
      tried += (tried.empty() ? "" : ", ") + path + " (" + error + ")";
    }
    if (!lib.found)
      Debug::LogWarning("No font file found" + (tried.empty() ? "" : ": " + tried) +
                        "; texts use the built-in bitmap font");
  }
  return lib.found ? *lib.found : BitmapFont::Instance();
}

}  // namespace gb
