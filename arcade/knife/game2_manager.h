#pragma once

namespace arcade {

// The knife game's class-wide settings: the two switches of its settings screen that also gate
// box-wide sounds and vibration.
class Game2Manager {
 public:
  // True exactly when the stored "GameSound" / "GameVibration" is 1 (absent reads 1).
  static bool Sound();
  static void SetSound(bool on);
  static bool Vibration();
  static void SetVibration(bool on);
};

}  // namespace arcade
