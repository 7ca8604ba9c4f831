#pragma once

#include "engine/engine.h"

namespace gb {
class ScrollRect;
}  // namespace gb

namespace pizza {

// Left and right buttons of a scroll view; what they should do is open, so they do nothing.
class ScrollRectButtons1 : public gb::Component {
  GB_CLASS(ScrollRectButtons1, gb::Component)
 public:
  gb::Ref<gb::SceneObject> buttonRight;
  gb::Ref<gb::SceneObject> buttonLeft;
  float speed = 1;
  float step = 0.1f;
  float target = 0;
  float startPos = 0;
  gb::Ref<gb::ScrollRect> scroll;

  // Takes the scroll view of its own object.
  void Awake() override;
  void left() {}
  void right() {}
};

}  // namespace pizza
