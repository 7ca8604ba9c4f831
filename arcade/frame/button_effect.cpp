/*
 * Animates a button's scale in a cycle picked by its object's tag, while the pointer handlers
 * write fixed values to the same `localScale`. Each cycle keeps its own timer, and an object with
 * neither tag is scaled by the pointer alone.
 */
#include "arcade/frame/button_effect.h"

#include <algorithm>

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(ButtonEffect) {
  GB_FIELD(timer1);
  GB_FIELD(timer2);
}

void ButtonEffect::Start() {
  // Every button that starts takes the handle over, so it names the latest one.
  Instance = this;
}

void ButtonEffect::Update() {
  const std::string& tag = gameObject()->tag();
  if (tag == "ButtonScale1")
    Stretch();
  else if (tag == "ButtonScale2")
    Breathe();
}

void ButtonEffect::Stretch() {
  timer1 += Time::deltaTime();
  Vector3& s = transform().localScale;
  if (timer1 > 0 && timer1 <= 0.5f) {
    // Each frame adds 0.5%, so starting from 1 the cap of 1.15 is reached on the 29th frame.
    s.x += s.x * scaleSpeed1;
    if (s.x >= 1.15f) s = Vector3(1.15f, 1, 1);
  } else if (timer1 > 0.5f && timer1 <= 1) {
    s.x -= s.x * scaleSpeed1;
    // Snapping to exactly 1 keeps rounding errors from building up over the cycles.
    if (s.x <= 1) s = Vector3(1, 1, 1);
  } else if (timer1 > 1 && timer1 <= 1.5f) {
    s.y += s.y * scaleSpeed1;
    if (s.y >= 1.15f) s = Vector3(1, 1.15f, 1);
  } else if (timer1 > 1.5f && timer1 <= 2) {
    s.y -= s.y * scaleSpeed1;
    if (s.y <= 1) s = Vector3(1, 1, 1);
  } else if (timer1 > 2) {
    timer1 = 0;
  }
}

void ButtonEffect::Breathe() {
  timer2 += Time::deltaTime();
  Vector3& s = transform().localScale;
  if (timer2 < 0.6f) {
    s = s + s * scaleSpeed2;
  } else if (timer2 < 1.2f) {
    s = s - s * scaleSpeed2;
  } else if (s.x < 1) {
    s = Vector3(1, 1, 1);
  } else {
    timer2 = 0;
  }
}

void ButtonEffect::OnMouseEnter() {
  transform().localScale = Vector3(1.2f, 1.2f, 1.2f);
}
void ButtonEffect::OnMouseDown() {
  transform().localScale = Vector3(0.8f, 0.8f, 0.8f);
}
void ButtonEffect::OnMouseUp() {
  transform().localScale = Vector3(1.2f, 1.2f, 1.2f);
}
void ButtonEffect::OnMouseExit() {
  transform().localScale = Vector3(1, 1, 1);
}

}  // namespace arcade
