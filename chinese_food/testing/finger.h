#pragma once

#include "engine/engine.h"

// Drives the engine's pointer input between frames, in world coordinates of the main camera.
class Finger {
 public:
  explicit Finger(float dt = 1.0f / 60.0f) : dt_(dt) {}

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
  void Frames(int n);
  gb::Vector2 screen() const { return at_; }

 private:
  float dt_;
  gb::Vector2 at_;
};
