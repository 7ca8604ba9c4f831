/*
 * Slides an element from its resting place to just outside one edge of the canvas. Start records
 * the resting place, reset measures the canvas and returns the element there, and startEffect
 * begins the slide that EffectUpdate steps.
 */
#include "arcade/stack/move_off_screen.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(MoveOffScreen) {
  m.Method("setCurrentPositionAsTargetPosition",
           &MoveOffScreen::setCurrentPositionAsTargetPosition);
  GB_FIELD(side);
  GB_FIELD(animationVelocity);
  GB_FIELD(targetPoint);
  GB_FIELD(parentCanvasSize);
  GB_FIELD(originalPosition);
}

void MoveOffScreen::Start() {
  GUIEffect::Start();
  // Must come before reset, which writes originalPosition back to the element and would otherwise
  // move it to the default position.
  if (rect) originalPosition = rect->anchoredPosition();
  reset();
}

void MoveOffScreen::SetOffScreenTarget() {
  const Rect own = rect ? rect->rect() : Rect();
  const float W = parentCanvasSize.x, H = parentCanvasSize.y;
  switch (side) {
    case Side::top:
      // Measured from the canvas centre: a height of 1920 and an element of 100 give 1010. Only
      // the side's own axis is set; the other keeps its value, 0 by default, which is the middle
      // of the edge.
      targetPoint.y = (H + own.height) / 2;
      break;
    case Side::bottom:
      targetPoint.y = -(H + own.height) / 2;
      break;
    case Side::left:
      targetPoint.x = -(W + own.width) / 2;
      break;
    case Side::right:
      targetPoint.x = (W + own.width) / 2;
      break;
  }
}

void MoveOffScreen::startEffect() {
  if (rect) rect->SetAnchoredPosition(originalPosition);
  SetOffScreenTarget();
  isExecuting = true;
  isFinished = false;
}

void MoveOffScreen::EffectUpdate() {
  if (!rect) return;
  const Vector2 p = Vector2::MoveTowards(rect->anchoredPosition(), targetPoint,
                                         animationVelocity * Time::deltaTime());
  rect->SetAnchoredPosition(p);
  // MoveTowards does not overshoot and lands on the target itself, so the exact comparison
  // succeeds.
  if (p == targetPoint) {
    isExecuting = false;
    isFinished = true;
  }
}

void MoveOffScreen::reset() {
  rect = getRect();
  parentCanvasSize = ParentCanvasSize(canvasParentRect, rect.get());
  if (rect) rect->SetAnchoredPosition(originalPosition);
  SetOffScreenTarget();
  isExecuting = false;
  isFinished = false;
}

void MoveOffScreen::setCurrentPositionAsTargetPosition() {
  rect = getRect();
  if (rect) targetPoint = rect->anchoredPosition();
}

}  // namespace arcade
