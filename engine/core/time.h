#pragma once

#include <cstdint>

namespace gb {

// The engine's clocks for the current frame.
struct TimeState {
  double time = 0;            // game time: sum of scaled frame times
  double realtime = 0;        // real time since the app started
  double fixedTime = 0;       // game time of the last physics step
  float deltaTime = 0;        // scaled frame time (the physics step inside fixed steps)
  float unscaledDeltaTime = 0;
  float frameDeltaTime = 0;   // scaled frame time, also inside fixed steps
  float smoothDeltaTime = 0;  // scaled frame time, smoothed over the recent frames
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  uint64_t frameCount = 0;
  bool inFixedStep = false;
};

// Reads the current engine's clocks.
struct Time {
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  // The scaled frame time smoothed over the recent frames (also inside fixed steps): the first
  // frame's time, then each frame moves a fifth of the way to the new frame time.
  static float smoothDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values are taken as 0
  static float time();
  static float realtimeSinceStartup();
  static float unscaledTime();
  static double timeAsDouble();
  static int frameCount();
};

}  // namespace gb
