#pragma once

#include "engine/engine.h"

namespace wok {

// The arc that carries an object from a start point to an end point: t grows by speed x step
// until it reaches 1; the position is Lerp(start, end, t) + t(1 - t) x arcMax. Lerp clamps t,
// the arc term does not, so the last step may end a hair off the end point.
class ArcMove {
 public:
  enum class Clock { Frame, PhysicsStep };

  ArcMove() = delete;

  // Run as a child sequence of the component that owns the motion.
  static gb::Sequence Move(gb::Transform* target, gb::Vector3 start, gb::Vector3 end,
                           gb::Vector3 arcMax, float speed, Clock clock);
  // One point of the arc.
  static gb::Vector3 At(gb::Vector3 start, gb::Vector3 end, gb::Vector3 arcMax, float t);
};

}  // namespace wok
