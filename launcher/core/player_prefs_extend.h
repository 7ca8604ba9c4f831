#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace launcher {

// Typed arrays kept as one string preference per key: ints, floats and bools joined with "|",
// strings with a chosen separator ("\n" by default). Nothing is escaped. Reads never store.
// A stored part that does not convert makes the getter raise the conversion's FormatError.
class PlayerPrefsExtend {
 public:
  static bool SetIntArray(const std::string& key, const std::vector<int>& intArray);
  static std::vector<int> GetIntArray(const std::string& key);
  static std::vector<int> GetIntArray(const std::string& key, int defaultValue, int defaultSize);

  static bool SetFloatArray(const std::string& key, const std::vector<float>& floatArray);
  static std::vector<float> GetFloatArray(const std::string& key);
  static std::vector<float> GetFloatArray(const std::string& key, float defaultValue,
                                          int defaultSize);

  static bool SetBoolArray(const std::string& key, const std::vector<bool>& boolArray);
  static std::vector<bool> GetBoolArray(const std::string& key);
  static std::vector<bool> GetBoolArray(const std::string& key, bool defaultValue, int defaultSize);

  static bool SetStringArray(const std::string& key, char separator,
                             const std::vector<std::string>& stringArray);
  static bool SetStringArray(const std::string& key, const std::vector<std::string>& stringArray);
  static std::vector<std::string> GetStringArray(const std::string& key, char separator);
  static std::vector<std::string> GetStringArray(const std::string& key);
  static std::vector<std::string> GetStringArray(const std::string& key, char separator,
                                                 const std::string& defaultValue, int defaultSize);
  static std::vector<std::string> GetStringArray(const std::string& key,
                                                 const std::string& defaultValue, int defaultSize);

  static bool SetVector3(const std::string& key, gb::Vector3 vector);
  static gb::Vector3 GetVector3(const std::string& key);

  // The text of one float element: up to seven significant digits.
  static std::string FloatText(float v);
};

}  // namespace launcher
