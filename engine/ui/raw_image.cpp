/*
 * Draws the texture as a quad over the rectangle and can size that rectangle to the sampled part.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_sprite.h"

namespace gb {

GB_DEFINE_CLASS(RawImage) {}

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  Vector2 size;
  if (!rt || !UISprite::TextureSize(texture.get(), size)) return;
  // With coinciding anchors sizeDelta is the plain size: 200 texels at uvRect.width 0.5 give 100.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({size.x * uvRect.width, size.y * uvRect.height});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) const {
  vh.Clear();
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  AddQuad(vh, r.min(), r.max(), color, uvRect.min(), uvRect.max());
}

}  // namespace gb
