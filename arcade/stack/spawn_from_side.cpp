/*
 * Slides a UI element in from beyond a canvas edge in two phases, one step per EffectUpdate(): to
 * an overshoot point, then back to the resting place. reset() measures the canvas and parks the
 * element off screen, startEffect() parks it again and starts the motion, and maxPointReached
 * tells which phase is running.
 */
#include "arcade/stack/spawn_from_side.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(SpawnFromSide) {
  m.Method("setCurrentPositionAsTargetPosition",
           &SpawnFromSide::setCurrentPositionAsTargetPosition);
  GB_FIELD(side);
  GB_FIELD(animationVelocity);
  GB_FIELD(afterMaxPointReachedAnimationVelocity);
  GB_FIELD(targetPoint);
  GB_FIELD(maxTargetPoint);
  GB_FIELD(maxReachOffset);
  GB_FIELD(maxPointReached);
  GB_FIELD(parentCanvasSize);
}

void SpawnFromSide::Start() {
  GUIEffect::Start();
  reset();
}

// Just beyond the side, level with the resting place; the overshoot point lies past the
// resting place toward the middle.
void SpawnFromSide::PutOffScreen() {
  if (!rect) return;
  const Rect own = rect->rect();
  const float W = parentCanvasSize.x, H = parentCanvasSize.y;
  Vector2 at = targetPoint;
  // Each case shifts maxTargetPoint from its present value, so callers must first set it to
  // targetPoint, or the overshoot would grow with every call.
  switch (side) {
    case Side::top:
      // For a canvas 1920 high and an element 200 high this is 1060: an element centred there
      // spans 960 to 1160, so it starts at the edge.
      at.y = (H + own.height) / 2;
      maxTargetPoint.y -= maxReachOffset;
      break;
    case Side::bottom:
      at.y = -(H + own.height) / 2;
      maxTargetPoint.y += maxReachOffset;
      break;
    case Side::left:
      at.x = -(W + own.width) / 2;
      maxTargetPoint.x += maxReachOffset;
      break;
    case Side::right:
      at.x = (W + own.width) / 2;
      maxTargetPoint.x -= maxReachOffset;
      break;
  }
  Vector3 local = rect->transform().localPosition;
  rect->transform().localPosition = Vector3(at.x, at.y, local.z);
}

void SpawnFromSide::startEffect() {
  maxTargetPoint = targetPoint;
  PutOffScreen();
  isExecuting = true;
  maxPointReached = false;
  isFinished = false;
}

void SpawnFromSide::EffectUpdate() {
  if (!rect) return;
  const float dt = Time::deltaTime();
  if (!maxPointReached) {
    const Vector2 p =
        Vector2::MoveTowards(rect->anchoredPosition(), maxTargetPoint, animationVelocity * dt);
    rect->SetAnchoredPosition(p);
    // The phase ends only on exact equality, so MoveTowards must land on the point itself. With
    // maxReachOffset 0 both points coincide and settling takes one more update.
    if (p == maxTargetPoint) maxPointReached = true;
    return;
  }
  const Vector2 p = Vector2::MoveTowards(rect->anchoredPosition(), targetPoint,
                                         afterMaxPointReachedAnimationVelocity * dt);
  rect->SetAnchoredPosition(p);
  if (p == targetPoint) {
    isExecuting = false;
    isFinished = true;
  }
}

void SpawnFromSide::reset() {
  rect = getRect();
  parentCanvasSize = ParentCanvasSize(canvasParentRect, rect.get());
  maxTargetPoint = targetPoint;
  PutOffScreen();
  isExecuting = false;
  isFinished = false;
}

void SpawnFromSide::setCurrentPositionAsTargetPosition() {
  rect = getRect();
  if (rect) targetPoint = rect->anchoredPosition();
}

}  // namespace arcade
