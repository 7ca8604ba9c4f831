#pragma once

#include <string>

#include "engine/engine.h"

namespace gb {
class Image;
}

// Props of the fortune-cookie scenes.
namespace wok::kit {

// A folded cookie picture `name` of `size` at `pos` with its chocolate coat, the child "Chocolate"
// over its left end, both white until the scene tints them.
gb::Image* FortuneCookiePicture(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                                gb::Vector2 size);

}  // namespace wok::kit
