/*
 * Turns taps, drags, holds and key presses into input events, running the frame callback after
 * each step so that no two steps share a frame.
 */
#include "engine/core/internal/gestures.h"

#include <algorithm>

namespace gb {

void Gestures::Down(Vector2 at, int pointerId) {
  input_.PointerDown(at, pointerId);
  frame_();
}

Vector2 Gestures::MoveAlong(Vector2 from, Vector2 to, long long moves, int pointerId) {
  // Keeps the division below defined: a count of zero or less becomes one move straight to the
  // end.
  moves = std::max(1LL, moves);
  Vector2 at = from;
  for (long long i = 1; i <= moves; ++i) {
    float f = static_cast<float>(i) / static_cast<float>(moves);
    // Worked out from the start each time, so rounding doesn't add up: 4 moves from x 0 to 100
    // stop at 25, 50, 75 and 100.
    at = from + (to - from) * f;
    input_.PointerMove(at, pointerId);
    frame_();
  }
  return at;
}

void Gestures::Up(Vector2 at, int pointerId) {
  input_.PointerUp(at, pointerId);
  frame_();
}

void Gestures::Tap(Vector2 at, int pointerId) {
  Down(at, pointerId);
  Up(at, pointerId);
}

void Gestures::Drag(Vector2 from, Vector2 to, long long moves, int pointerId,
                    long long holdFrames) {
  Down(from, pointerId);
  MoveAlong(from, to, moves, pointerId);
  // The last move already ran one frame, so holdFrames 3 adds two still ones, and 1 or less adds
  // none.
  Still(holdFrames - 1);
  Up(to, pointerId);
}

void Gestures::Hold(Vector2 at, long long frames, int pointerId) {
  Down(at, pointerId);
  Still(frames - 1);
  Up(at, pointerId);
}

void Gestures::Still(long long frames) {
  for (long long i = 0; i < frames; ++i) frame_();
}

void Gestures::Key(KeyCode key) {
  input_.KeyDown(key);
  frame_();
  input_.KeyUp(key);
  frame_();
}

}  // namespace gb
