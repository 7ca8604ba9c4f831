#pragma once

#include <string>

namespace gb {

// The app around the games: quitting, URLs, identity, vibration. Each request is recorded in
// the trace; nothing leaves the machine.
struct Application {
  static void Quit();
  static void OpenURL(const std::string& url);
  static std::string identifier();  // the package identifier
  static std::string persistentDataPath();
  static bool isFocused();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static void Vibrate();  // a short vibration of the handheld (recorded in the trace)
};

// Rendering settings a game may ask for. The software renderer has no display to sync with;
// the value is kept for the game to read.
struct QualitySettings {
  static int vSyncCount();  // 1 until set
  static void SetVSyncCount(int count);
};

}  // namespace gb
