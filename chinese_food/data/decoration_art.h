#pragma once

#include <memory>

#include "engine/engine.h"

namespace gb {
class Sprite;
}

namespace wok {

// The pictures of the cookie decorations and of the paper's stickers, and the folded fortune
// cookie with its chocolate coat (one end of it), generated once per shape, size and colour for
// the process.
class DecorationArt {
 public:
  enum class Shape { Star, Heart, Dot, Flower, Sprinkle, Cookie, CookieCoat };

  DecorationArt() = delete;

  static std::shared_ptr<gb::Sprite> Picture(Shape shape, int size, gb::Color color);
};

}  // namespace wok
