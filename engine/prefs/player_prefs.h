#pragma once

#include <string>

namespace gb {

// Game code's preferences: ints, floats and strings by key in the current engine's store.
// Writes change memory at once and reach disk on Save (and when the app quits).
struct PlayerPrefs {
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
};

}  // namespace gb
