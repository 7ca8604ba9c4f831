/*
 * One ping-pong factor drives both colour and local x, so they swing in step.
 */
#include "arcade/snake/color_c.h"

#include "engine/ui/text.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(ColorC) {
  GB_FIELD(duration);
  GB_FIELD(minimum);
  GB_FIELD(maximum);
}

void ColorC::Update() {
  const float p = Mathf::PingPong(Time::time(), duration);
  // With duration 1, time 1.25 gives 0.75 and x = -100 + 200 * 0.75 = 50.
  const float t = duration != 0 ? p / duration : 0;
  if (auto* text = GetComponent<Text>()) text->color = Color::Lerp(colorStart, colorEnd, t);
  Vector3 local = transform().localPosition;
  local.x = minimum + (maximum - minimum) * t;
  transform().localPosition = local;
}

}  // namespace arcade
