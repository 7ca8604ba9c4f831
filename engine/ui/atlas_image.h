#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.h"

namespace gb {

// An image that picks its sprite by name from its own list (a sprite atlas), so that game code
// can switch pictures by name ("Sound", "mute").
class AtlasImage : public Image {
  GB_CLASS(AtlasImage, Image)
 public:
  std::vector<std::shared_ptr<Sprite>> atlas;

  const std::string& spriteName() const { return spriteName_; }
  // Shows the atlas sprite of that name; an unknown name logs a warning and shows nothing.
  void SetSpriteName(const std::string& name);

 private:
  std::string spriteName_;
};

}  // namespace gb
