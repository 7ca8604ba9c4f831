/*
 * Hides the whole set before showing one layout, so a redraw on enable leaves no earlier layout
 * visible.
 */
#include "arcade/snake/line_block.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(LineBlock) {
  m.Method("_InitObject", &LineBlock::_InitObject);
  GB_FIELD(_Count);
  GB_FIELD(_ID);
}

void LineBlock::Start() {
  _InitObject();
}

void LineBlock::OnEnable() {
  _InitObject();
}

// Draw 0 shows index 0 and draw 1 shows index 2; a missing entry leaves the piece empty.
void LineBlock::_InitObject() {
  _Count = Random::Range(0, 2);
  for (auto& layout : _LineSet)
    if (layout) layout->SetActive(false);
  // The middle layout is never drawn.
  const std::size_t shown = _Count == 0 ? 0 : 2;
  if (shown < _LineSet.size() && _LineSet[shown]) _LineSet[shown]->SetActive(true);
}

}  // namespace arcade
