#pragma once

#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace wok::testing {

// The engine's gestures in world coordinates of the main camera, on the app it is attached to.
class Finger {
 public:
  gb::testing::TestApp* app = nullptr;

  void Down(gb::Vector3 world);
  // Moves in `steps` frames along a straight line.
  void MoveTo(gb::Vector3 world, int steps = 10);
  void Up();
  // Down, move, up.
  void Drag(gb::Vector3 from, gb::Vector3 to, int steps = 10);
  // Down and up on the spot.
  void Tap(gb::Vector3 world);
  void DownScreen(gb::Vector2 screen);
  void MoveScreen(gb::Vector2 screen, int steps = 10);
  void Frames(int n) { app->Frames(n); }
  gb::Vector2 screen() const { return at_; }

 private:
  gb::Vector2 at_;
};

}  // namespace wok::testing
