#pragma once

#include <functional>

#include "engine/engine.h"

// Steps the drag tools (DragItem, ScrollMenuDragItem, Spoon, Mixer, RawDoughCut, RollingPin)
// share, beside their target search (target_search.h).
namespace wok {

// The movement limits of a drag: `target` (where the tool at `pos` is going) is held so that
// `testTop`, which moves with the tool, stays at or below `top`, and `testBottom` at or above
// `bottom`. A limit counts only when both of its transforms are set.
gb::Vector3 ClampToMovementLimits(gb::Vector3 target, gb::Vector3 pos, gb::Transform* testTop,
                                  gb::Transform* top, gb::Transform* testBottom,
                                  gb::Transform* bottom);

// The tools' focus rule: focus that comes back after a loss during a drag means the finger's
// release was lost, so `endDrag` ends the drag. `hadFocus` follows the focus.
void OnFocusChange(bool hasFocus, bool& hadFocus, bool dragging,
                   const std::function<void()>& endDrag);

// Ends a drag and sends the tool home: `dragging` is cleared, the repeating target test
// ("TestTarget") cancelled when the tool runs one, and the flight home ("MoveBack") started.
void EndDragAndFlyHome(gb::Component& tool, bool& dragging, bool cancelTargetTest = true);

// One step of a flight home that also scales the tool back: `t` grows by `speed` physics steps'
// worth and the tool is put at that point between where it started (`from`, `fromScale`) and
// home. Returns the new `t`; the flight is over at 1.
float FlyHomeStep(gb::Transform& tool, float t, float speed, gb::Vector3 from,
                  gb::Vector3 fromScale, gb::Vector3 home, gb::Vector3 homeScale);

}  // namespace wok
