#pragma once

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_line_renderer.h"

namespace kitchen {

// Draws the finger's stroke over the slicing area while it is dragged: the line runs from where
// the drag began (the renderer's second point, at its origin) to the finger (its first point).
// Drawing only; the cut is judged by the slice manager's MouseDown and MouseUp.
class SliceLine : public gb::Component,
                  public gb::IBeginDragHandler,
                  public gb::IDragHandler,
                  public gb::IEndDragHandler {
  GB_CLASS(SliceLine, gb::Component)
 public:
  // The stroke's offset in canvas units.
  gb::Vector3 pos;
  // Screen size over the canvas scaler's reference resolution, per axis.
  gb::Vector2 ratio{1, 1};
  gb::Vector3 startScreenPos;
  gb::Ref<gb::UILineRenderer> lineRenderer;

  void Start() override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;

 private:
  void SetMovingEnd(gb::Vector2 p);
};

}  // namespace kitchen
