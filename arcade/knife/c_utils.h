#pragma once

#include <string>

namespace arcade {

// Small helpers of the knife game's frame: scene loads (optionally through the screen fader),
// doubles and bools in the preferences, and per-action time stamps.
class CUtils {
 public:
  // By build index; through the screen fader when asked (and one exists).
  static void LoadScene(int sceneIndex, bool useScreenFader);
  static void ReloadScene(bool useScreenFader);

  // A double kept as a string preference in its exact, shortest round-trip text.
  static void SetDouble(const std::string& key, double value);
  static double GetDouble(const std::string& key, double defaultValue);
  static double GetDouble(const std::string& key);
  static std::string DoubleToString(double value);
  // "" reads as 0; text that is no number reads as 0 too (logged).
  static double StringToDouble(const std::string& text);

  static void SetBool(const std::string& key, bool value);
  static bool GetBool(const std::string& key, bool defaultValue);

  // The local time now since 1970-01-01 00:00.
  static double GetCurrentTime();
  static double GetCurrentTimeInDays();
  static double GetCurrentTimeInMills();

  // Time stamps under action + "_time".
  static void SetActionTime(const std::string& action);
  static void SetActionTime(const std::string& action, double time);
  static double GetActionTime(const std::string& action);
  static double GetActionDeltaTime(const std::string& action);
  // With a stamp: whether at least `time` whole seconds have passed since it. Without one:
  // `availableFirstTime`, and when that is false the stamp is set now.
  static bool IsActionAvailable(const std::string& action, int time, bool availableFirstTime);
};

}  // namespace arcade
