/*
 * Arithmetic and state changes for dragged tools: a target position is clamped before the move, a
 * drag whose release went missing is ended, and the tool is stepped home.
 */
#include "chinese_food/frame/drag_tool_steps.h"

using namespace gb;

namespace wok {

Vector3 ClampToMovementLimits(Vector3 target, Vector3 pos, Transform* testTop, Transform* top,
                              Transform* testBottom, Transform* bottom) {
  // The offset carries the test point along with the move: with the tool at y 0, its point at 1
  // and the limit at 3, a target of 2.5 would put the point at 3.5, so the target becomes 2.
  if (testTop && top) {
    float offset = testTop->position().y - pos.y;
    if (target.y + offset > top->position().y) target.y = top->position().y - offset;
  }
  // Runs second, so the bottom limit wins when both cannot be met.
  if (testBottom && bottom) {
    float offset = testBottom->position().y - pos.y;
    if (target.y + offset < bottom->position().y) target.y = bottom->position().y - offset;
  }
  return target;
}

void OnFocusChange(bool hasFocus, bool& hadFocus, bool dragging,
                   const std::function<void()>& endDrag) {
  if (!hadFocus && hasFocus && dragging) endDrag();
  hadFocus = hasFocus;
}

void EndDragAndFlyHome(Component& tool, bool& dragging, bool cancelTargetTest) {
  dragging = false;
  if (cancelTargetTest) tool.CancelInvoke("TestTarget");
  tool.StartCoroutine("MoveBack");
}

float FlyHomeStep(Transform& tool, float t, float speed, Vector3 from, Vector3 fromScale,
                  Vector3 home, Vector3 homeScale) {
  t += speed * Time::fixedDeltaTime();
  tool.SetPosition(Vector3::Lerp(from, home, t));
  tool.localScale = Vector3::Lerp(fromScale, homeScale, t);
  return t;
}

}  // namespace wok
