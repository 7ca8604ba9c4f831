#pragma once

#include <vector>

#include "engine/engine.h"

namespace wok {

class DecorationTransform;

// Puts stickers on the message paper: a copy of a template near the holder's centre, selected
// in the gizmo at once.
class Stickers : public gb::Component {
  GB_CLASS(Stickers, gb::Component)
 public:
  // Inactive templates, one per sticker button.
  std::vector<gb::Ref<gb::SceneObject>> StickerPrefabs;
  gb::Ref<gb::Transform> StickersHolder;
  gb::Ref<DecorationTransform> decorationTransform;

  // How far from the holder's centre a new sticker may land, in the holder's units.
  static constexpr float kScatter = 10;

  // Null for an index without a template (logged).
  gb::SceneObject* CreateSticker(int stickerIndex);
  void DeleteAllStickers();
};

}  // namespace wok
