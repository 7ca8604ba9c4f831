#pragma once

#include "engine/engine.h"

namespace arcade {

// Feedback of a box button, chosen by its object's tag: "ButtonScale1" stretches x, then y, in a
// 2-second cycle; "ButtonScale2" breathes. A collider under the pointer grows, shrinks while
// pressed and grows back on release.
class ButtonEffect : public gb::Component {
  GB_CLASS(ButtonEffect, gb::Component)
 public:
  static inline gb::Static<gb::Ref<ButtonEffect>> Instance;
  float timer = 0;
  float timer1 = 0;
  float timer2 = 0;
  float timer3 = 0;
  float scaleSpeed = 0.015f;
  float scaleSpeed1 = 0.005f;
  float scaleSpeed2 = 0.0015f;

  void Start() override;
  void Update() override;
  void OnMouseEnter() override;
  void OnMouseDown() override;
  void OnMouseUp() override;
  void OnMouseExit() override;

 private:
  void Stretch();
  void Breathe();
};

}  // namespace arcade
