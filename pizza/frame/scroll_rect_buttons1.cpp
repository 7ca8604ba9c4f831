/*
 * Registers two button handlers and four numbers by name, and on waking stores the ScrollRect
 * found on its own object.
 */
#include "pizza/frame/scroll_rect_buttons1.h"

#include "engine/ui/scroll_rect.h"

namespace pizza {

GB_DEFINE_CLASS(ScrollRectButtons1) {
  m.Method("left", &ScrollRectButtons1::left);
  m.Method("right", &ScrollRectButtons1::right);
  GB_FIELD(speed);
  GB_FIELD(step);
  GB_FIELD(target);
  GB_FIELD(startPos);
}

void ScrollRectButtons1::Awake() {
  scroll = GetComponent<gb::ScrollRect>();
}

}  // namespace pizza
