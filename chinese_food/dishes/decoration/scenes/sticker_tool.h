#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"

namespace gb {
class Sprite;
}

namespace wok {
class DecorationTransform;
class Stickers;
}  // namespace wok

// Scene data of the paper's stickers: their pictures and the sticker tool.
namespace wok::kit {

// The pictures of the sticker templates, in template order.
const std::vector<std::shared_ptr<gb::Sprite>>& StickerPictures();

// The sticker tool inside `parent` (the paper), centred at `pos`: the holder "StickersHolder"
// of the placed stickers (`size`), the gizmo "DecorationTransform" above it (its box "BoxImage"
// with the handles "ButtonScale" at the lower right corner, "ButtonDelete" at the upper left
// and "ButtonCheck" at the upper right), and one inactive template "Sticker" + n (n from 1)
// per picture: an image with a box collider, a kinematic body without gravity and a
// `Decoration`, on the layer "Decoration". `Stickers` goes on `owner`. Names the layers.
struct StickerTool {
  Stickers* stickers = nullptr;
  DecorationTransform* gizmo = nullptr;
  gb::SceneObject* holder = nullptr;
  std::vector<gb::SceneObject*> templates;
};
StickerTool MakeStickerTool(gb::SceneObject* owner, gb::SceneObject* parent, gb::Vector2 pos,
                            gb::Vector2 size,
                            const std::vector<std::shared_ptr<gb::Sprite>>& pictures);

// The side of a sticker template and of the gizmo's box at rest, in canvas units.
constexpr float kStickerSide = 200;
constexpr float kHandleSide = 80;

}  // namespace wok::kit
