#pragma once

#include <functional>

#include "engine/core/input.h"
#include "engine/math/vector2.h"

namespace gb {

// A player's gestures as input between frames, in screen pixels: each step queues its events and
// runs one frame through `frame`. The scenario runner and the tests (through engine/testing) drive
// the app with it, so a tap or a drag means the same frames everywhere.
class Gestures {
 public:
  Gestures(InputState& input, std::function<void()> frame)
      : input_(input), frame_(std::move(frame)) {}

  // Press, one frame.
  void Down(Vector2 at, int pointerId = 0);
  // Moves from `from` to `to` in `moves` frames along the line (at least one); returns where the
  // last move went (`to`, up to rounding).
  Vector2 MoveAlong(Vector2 from, Vector2 to, long long moves, int pointerId = 0);
  // Release, one frame.
  void Up(Vector2 at, int pointerId = 0);
  // Down and up on the spot: two frames.
  void Tap(Vector2 at, int pointerId = 0);
  // Down at `from`, `moves` moves, up at `to` `holdFrames` frames after the last move (the finger
  // still in between; at least one).
  void Drag(Vector2 from, Vector2 to, long long moves, int pointerId = 0, long long holdFrames = 1);
  // Down, up `frames` frames after the press (at least one), the finger still in between.
  void Hold(Vector2 at, long long frames, int pointerId = 0);
  // Frames with the fingers as they are.
  void Still(long long frames);
  // A key: down, one frame, up, one frame.
  void Key(KeyCode key);
  // The back key.
  void Back() { Key(KeyCode::Escape); }

 private:
  InputState& input_;
  std::function<void()> frame_;
};

}  // namespace gb
