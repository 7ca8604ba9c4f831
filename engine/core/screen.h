#pragma once

namespace gb {

// The phone screen in pixels: portrait by default (1080 x 1920).
struct Screen {
  static int width();
  static int height();
  static void SetResolution(int width, int height);
  static float dpi() { return 420.0f; }
  // The screen's sleep timeout, or NeverSleep; "never sleep" is recorded in the trace.
  static constexpr int NeverSleep = -1;
  static int sleepTimeout();
  static void SetSleepTimeout(int value);
};

}  // namespace gb
