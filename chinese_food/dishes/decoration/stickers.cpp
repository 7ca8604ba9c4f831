/*
 * Puts copies of the templates into the holder and hands each to the one gizmo, or empties the
 * holder again. Both paths meet in the gizmo's ActiveDecoration. Creating replaces it and shows
 * the tool, while deleting all clears it and hides the tool.
 */
#include "chinese_food/dishes/decoration/stickers.h"

#include <string>

#include "chinese_food/dishes/decoration/decoration.h"
#include "chinese_food/dishes/decoration/decoration_transform.h"

namespace wok {

GB_DEFINE_CLASS(Stickers) {
  m.Method("CreateSticker", &Stickers::CreateSticker);
  m.Method("DeleteAllStickers", &Stickers::DeleteAllStickers);
}

gb::SceneObject* Stickers::CreateSticker(int stickerIndex) {
  if (stickerIndex < 0 || stickerIndex >= static_cast<int>(StickerPrefabs.size()) ||
      !StickerPrefabs[stickerIndex] || !StickersHolder) {
    gb::Debug::LogWarning("Stickers: no sticker " + std::to_string(stickerIndex));
    return nullptr;
  }
  DecorationTransform* gizmo = decorationTransform.get();
  // Must run before ActiveDecoration is overwritten below, since that is the only way to reach the
  // earlier selection here.
  if (gizmo && gizmo->ActiveDecoration) {
    if (auto* d = gizmo->ActiveDecoration->GetComponent<Decoration>()) d->DeactivateDecoration();
  }
  gb::SceneObject* sticker =
      gb::Instantiate(StickerPrefabs[stickerIndex].get(), StickersHolder->gameObject());
  sticker->SetActive(true);
  gb::Transform& t = sticker->transform();
  t.localScale = {1, 1, 1};
  gb::Vector2 spot = gb::Random::insideUnitCircle() * kScatter;
  t.localPosition = {spot.x, spot.y, 0};
  if (!gizmo) return sticker;
  // Keeps the turn and size the box had for the previous sticker from carrying over.
  gizmo->ResetDecorationTransform();
  if (auto* d = sticker->GetComponent<Decoration>()) d->decorationTransform = gizmo;
  gizmo->ActiveDecoration = sticker;
  gizmo->ShowDecorationTransformTool();
  return sticker;
}

void Stickers::DeleteAllStickers() {
  if (StickersHolder) {
    // Counts down so the indices still to visit stay valid even if a child leaves at once.
    for (int i = StickersHolder->childCount() - 1; i >= 0; --i)
      gb::Destroy(StickersHolder->GetChild(i)->gameObject());
  }
  if (decorationTransform) {
    decorationTransform->ActiveDecoration = nullptr;
    decorationTransform->HideDecorationTransformTool();
  }
}

}  // namespace wok
