#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace gb {
class Text;
class Image;
}

namespace gb::app {

// The controller of the demo's UI playground: a button counts taps into a text, a blocker can be
// laid over the screen, and a ball is dragged around by the finger.
class DemoPlayground : public Component {
  GB_CLASS(DemoPlayground, Component)
 public:
  void CountTap();
  void ShowBlocker();
  void HideBlocker();

  Ref<Text> counter;
  Ref<SceneObject> blocker;

 private:
  int taps_ = 0;
};

// Follows the pointer while dragged (through the main camera, on the ball's plane).
class DemoDraggable : public Component,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
  GB_CLASS(DemoDraggable, Component)
 public:
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

 private:
  void FollowPointer(const PointerEventData& eventData);
  int drags_ = 0;
};

}  // namespace gb::app
