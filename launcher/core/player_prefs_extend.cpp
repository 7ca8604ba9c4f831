/*
 * Stores vectors of ints, floats, bools or strings, and a Vector3, as one joined preference
 * string, and takes them apart again. The number and bool setters go through Store with a lambda
 * that renders one element, and their getters through Read with a lambda that parses one part;
 * strings are joined and split directly, because their separator is the caller's choice. Overloads
 * with a default look at the key first and use the default when the key is absent. The separator
 * is not stored with the text, so reader and writer have to agree on it.
 */
#include "launcher/core/player_prefs_extend.h"

#include <cstdio>

namespace launcher {

using namespace gb;

namespace {

// N separators give N + 1 parts, so the result is never empty: "" yields one empty part and "a||b"
// yields "a", "" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    if (at == std::string::npos) {
      // When the text ends in a separator, start equals text.size(); substr accepts that position
      // and returns an empty last part.
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

template <class T, class F>
bool Store(const std::string& key, const std::vector<T>& values, F&& text) {
  // Leaving before SetString keeps whatever the key held. Storing "" instead would not read back
  // as an empty array, since Split makes one empty part of it.
  if (values.empty()) return false;
  std::string joined;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The bar goes in front of each element but the first; a trailing one would read back as an
    // extra empty part.
    if (i > 0) joined += '|';
    joined += text(values[i]);
  }
  PlayerPrefs::SetString(key, joined);
  return true;
}

template <class T, class F>
std::vector<T> Read(const std::string& key, F&& convert) {
  std::vector<T> out;
  // An absent key has to leave here: Split returns at least one part, so convert would run on text
  // that was never stored.
  if (!PlayerPrefs::HasKey(key)) return out;
  for (const std::string& part : Split(PlayerPrefs::GetString(key), '|'))
    out.push_back(convert(part));
  return out;
}

template <class T>
std::vector<T> Filled(T value, int size) {
  // The sign is tested before the cast, because -3 as a size_t would become a huge element count.
  return size > 0 ? std::vector<T>(static_cast<std::size_t>(size), value) : std::vector<T>{};
}

}  // namespace

// %.7G drops trailing zeros and turns to an exponent for large values: 0.5f gives "0.5", 1e20f
// gives "1E+20". Some floats need nine digits to be exact, so a value can come back slightly
// changed.
std::string PlayerPrefsExtend::FloatText(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(v));
  return buf;
}

bool PlayerPrefsExtend::SetIntArray(const std::string& key, const std::vector<int>& intArray) {
  return Store(key, intArray, [](int v) { return std::to_string(v); });
}

std::vector<int> PlayerPrefsExtend::GetIntArray(const std::string& key) {
  return Read<int>(key, [](const std::string& s) { return ParseInt(s); });
}

std::vector<int> PlayerPrefsExtend::GetIntArray(const std::string& key, int defaultValue,
                                                int defaultSize) {
  // A stored array comes back at its own length; the default neither pads nor trims it.
  if (PlayerPrefs::HasKey(key)) return GetIntArray(key);
  return Filled(defaultValue, defaultSize);
}

bool PlayerPrefsExtend::SetFloatArray(const std::string& key,
                                      const std::vector<float>& floatArray) {
  return Store(key, floatArray, [](float v) { return FloatText(v); });
}

std::vector<float> PlayerPrefsExtend::GetFloatArray(const std::string& key) {
  return Read<float>(key, [](const std::string& s) { return ParseFloat(s); });
}

std::vector<float> PlayerPrefsExtend::GetFloatArray(const std::string& key, float defaultValue,
                                                    int defaultSize) {
  if (PlayerPrefs::HasKey(key)) return GetFloatArray(key);
  return Filled(defaultValue, defaultSize);
}

bool PlayerPrefsExtend::SetBoolArray(const std::string& key, const std::vector<bool>& boolArray) {
  return Store(key, boolArray, [](bool v) { return std::string(v ? "True" : "False"); });
}

std::vector<bool> PlayerPrefsExtend::GetBoolArray(const std::string& key) {
  return Read<bool>(key, [](const std::string& s) { return ParseBool(s); });
}

std::vector<bool> PlayerPrefsExtend::GetBoolArray(const std::string& key, bool defaultValue,
                                                  int defaultSize) {
  if (PlayerPrefs::HasKey(key)) return GetBoolArray(key);
  return Filled(defaultValue, defaultSize);
}

bool PlayerPrefsExtend::SetStringArray(const std::string& key, char separator,
                                       const std::vector<std::string>& stringArray) {
  if (stringArray.empty()) return false;
  std::string joined;
  for (std::size_t i = 0; i < stringArray.size(); ++i) {
    if (i > 0) joined += separator;
    joined += stringArray[i];
  }
  PlayerPrefs::SetString(key, joined);
  return true;
}

bool PlayerPrefsExtend::SetStringArray(const std::string& key,
                                       const std::vector<std::string>& stringArray) {
  return SetStringArray(key, '\n', stringArray);
}

std::vector<std::string> PlayerPrefsExtend::GetStringArray(const std::string& key, char separator) {
  if (!PlayerPrefs::HasKey(key)) return {};
  // Parts are returned as they are, without conversion, so this getter has no malformed-part case.
  return Split(PlayerPrefs::GetString(key), separator);
}

std::vector<std::string> PlayerPrefsExtend::GetStringArray(const std::string& key) {
  return GetStringArray(key, '\n');
}

std::vector<std::string> PlayerPrefsExtend::GetStringArray(const std::string& key, char separator,
                                                           const std::string& defaultValue,
                                                           int defaultSize) {
  if (PlayerPrefs::HasKey(key)) return GetStringArray(key, separator);
  return Filled(defaultValue, defaultSize);
}

std::vector<std::string> PlayerPrefsExtend::GetStringArray(const std::string& key,
                                                           const std::string& defaultValue,
                                                           int defaultSize) {
  return GetStringArray(key, '\n', defaultValue, defaultSize);
}

bool PlayerPrefsExtend::SetVector3(const std::string& key, Vector3 vector) {
  return SetFloatArray(key, {vector.x, vector.y, vector.z});
}

Vector3 PlayerPrefsExtend::GetVector3(const std::string& key) {
  std::vector<float> v = GetFloatArray(key);
  // Tested before indexing; it covers an absent key as well as a short array. Parts after the
  // third are ignored, but they are still parsed and can still raise.
  if (v.size() < 3) return Vector3(0, 0, 0);
  return Vector3(v[0], v[1], v[2]);
}

}  // namespace launcher
