#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace gb {

class RectTransform;

// A scroll view: dragging moves `content` inside `viewport` (this object's rectangle when not
// set). After a release the content glides on with `velocity` (canvas units per second), which
// decays by decelerationRate per second of real time; Elastic content springs back inside the
// view, Clamped content never leaves it. Other components may pass drags on by calling the
// drag handlers directly; a disabled scroll view ignores them.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  GB_CLASS(ScrollRect, Component)
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1;
  Vector2 velocity;
  UIEvent<Vector2> onValueChanged;

  // 0 = content at its start (left / bottom), 1 = at its end (right / top).
  float horizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float value);
  Vector2 normalizedPosition() {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
  }
  void SetNormalizedPosition(Vector2 v) {
    SetHorizontalNormalizedPosition(v.x);
    SetVerticalNormalizedPosition(v.y);
  }
  void StopMovement() { velocity = {}; }
  bool isDragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  RectTransform* viewRect() const;
  void UpdateBounds();
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPosition(float value, int axis);
  void UpdatePrevData();

  Rect viewBounds_;
  Rect contentBounds_;
  Rect prevViewBounds_;
  Rect prevContentBounds_;
  Vector2 prevPosition_;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  bool dragging_ = false;
};

}  // namespace gb
