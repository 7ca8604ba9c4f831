/*
 * Turns drag events into a two-point line. Start measures the screen against the reference
 * resolution, OnBeginDrag puts the renderer under the finger, and OnDrag moves the first point by
 * the scaled offset from there.
 */
#include "kitchen/mini_games/slice_line.h"

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/pointer_event_data.h"
#include "kitchen/mini_games/mini_game_steps.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(SliceLine) {
  GB_FIELD(pos);
  GB_FIELD(ratio);
  GB_FIELD(startScreenPos);
}

void SliceLine::Start() {
  SceneObject* canvas = SceneObject::Find("Canvas");
  auto* scaler = canvas ? canvas->GetComponent<CanvasScaler>() : nullptr;
  // Without a canvas or scaler the ratio stays 1, so offsets remain in screen pixels.
  if (!scaler) return;
  ratio = {static_cast<float>(Screen::width()) / scaler->referenceResolution.x,
           static_cast<float>(Screen::height()) / scaler->referenceResolution.y};
}

void SliceLine::SetMovingEnd(Vector2 p) {
  if (!lineRenderer) return;
  std::vector<Vector2> points = lineRenderer->points;
  // Added points are zero, which puts the fixed end at the renderer's origin.
  if (points.size() < 2) points.resize(2);
  points[0] = p;
  lineRenderer->SetPoints(std::move(points));
}

void SliceLine::OnBeginDrag(PointerEventData& eventData) {
  startScreenPos = {eventData.position.x, eventData.position.y, 0};
  if (lineRenderer)
    lineRenderer->transform().SetPosition(mini_game::PointerWorldPosition(eventData.position));
  SetMovingEnd({0, 0});
}

// With ratio.y at 2, a finger 100 pixels from the start gives an offset of 50.
void SliceLine::OnDrag(PointerEventData& eventData) {
  // Both axes by the vertical ratio.
  pos = {(eventData.position.x - startScreenPos.x) / ratio.y,
         (eventData.position.y - startScreenPos.y) / ratio.y, 0};
  SetMovingEnd({pos.x, pos.y});
}

// Pulls the moving end back to the origin, which leaves a two-point stroke without length; pos
// keeps its last value.
void SliceLine::OnEndDrag(PointerEventData&) {
  SetMovingEnd({0, 0});
}

}  // namespace kitchen
