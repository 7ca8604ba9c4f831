#pragma once

#include <string>

#include "engine/engine.h"

namespace gb {
class Image;
}
namespace wok {
class Spoon;
}

// The sugar-coated dumplings of the glaze, cooking and eating scenes.
namespace wok::kit {

constexpr float kDumplingSize = 170;
// The raw dumpling's colour before a flavour tints it.
constexpr gb::Color kDumplingDough{0.97f, 0.95f, 0.90f, 1};

// A round dumpling picture `name` with its sugar coat "Sugar" as child 0: white speckles that
// let the flavour show through. With `coated` the coat shows at full strength; otherwise its
// picture is off and clear.
gb::Image* CoatedDumpling(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                          bool coated, gb::Image** coat = nullptr);

// A spoon or strainer `name` whose working end (its "TestPoint") is the object's own point,
// with its handle up to the right: it takes dumplings inside the dish rectangle `dishTopLeft`
// .. `dishBottomRight` (entered from above) and is carried in "ActiveItemHolderDish" there.
Spoon* DumplingSpoon(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                     gb::Vector2 bowl, gb::Color color, gb::SceneObject* dishTopLeft,
                     gb::SceneObject* dishBottomRight);

}  // namespace wok::kit
