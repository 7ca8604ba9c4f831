/*
 * Looks up the fade of one element, taking a null object or one without a canvas renderer as fully
 * opaque.
 */
#include "engine/ui/canvas_renderer.h"

#include <algorithm>

namespace gb {

GB_DEFINE_CLASS(CanvasRenderer) {}

float CanvasRenderer::AlphaOf(const SceneObject* object) {
  const CanvasRenderer* r = object ? object->GetComponent<CanvasRenderer>() : nullptr;
  return r ? std::clamp(r->alpha_, 0.0f, 1.0f) : 1.0f;
}

}  // namespace gb
