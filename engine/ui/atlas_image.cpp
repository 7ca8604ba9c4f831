/*
 * Picks the image's sprite from its own list by a linear name search.
 */
#include "engine/ui/atlas_image.h"

#include "engine/core/debug_log.h"
#include "engine/render/sprite.h"

namespace gb {

GB_DEFINE_CLASS(AtlasImage) {
  m.Method("SetSpriteName", &AtlasImage::SetSpriteName);
}

void AtlasImage::SetSpriteName(const std::string& name) {
  spriteName_ = name;
  // Null entries are skipped, and among duplicate names the first wins.
  for (const auto& s : atlas)
    if (s && s->name == name) {
      sprite = s;
      return;
    }
  sprite = nullptr;
  Debug::LogWarning("AtlasImage: no sprite named '" + LogExcerpt(name) + "'");
}

}  // namespace gb
