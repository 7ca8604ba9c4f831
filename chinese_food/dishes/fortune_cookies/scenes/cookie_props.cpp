/*
 * Builds a cookie as two white pictures of one size and centre, dough and coat, so that each can
 * be tinted separately.
 */
#include "chinese_food/dishes/fortune_cookies/scenes/cookie_props.h"

#include "chinese_food/data/decoration_art.h"
#include "engine/kit/scene_kit.h"
#include "engine/ui/image.h"

namespace wok::kit {

gb::Image* FortuneCookiePicture(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                                gb::Vector2 size) {
  using Shape = DecorationArt::Shape;
  gb::Image* cookie =
      gb::kit::Picture(name, parent, pos, size, gb::Color::white(),
                       DecorationArt::Picture(Shape::Cookie, 256, gb::Color::white()));
  // The melt scene reaches the coat as child 0, the decoration scene by the name "Chocolate"; keep
  // both.
  gb::Image* coat =
      gb::kit::Picture("Chocolate", cookie->gameObject(), {0, 0}, size, gb::Color::white(),
                       DecorationArt::Picture(Shape::CookieCoat, 256, gb::Color::white()));
  coat->raycastTarget = false;
  return cookie;
}

}  // namespace wok::kit
