/*
 * Sets a fixed scale when the pointer enters and exactly 1 when it leaves, whatever the scale was
 * before.
 */
#include "arcade/frame/button_kongzhi.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(ButtonKongzhi) {}

void ButtonKongzhi::OnPointerEnter(PointerEventData&) {
  transform().localScale = Vector3(0.9f, 0.9f, 0.9f);
}
void ButtonKongzhi::OnPointerExit(PointerEventData&) {
  transform().localScale = Vector3(1, 1, 1);
}

}  // namespace arcade
