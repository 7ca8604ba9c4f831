/*
 * Wraps scene loading and keeps bools, doubles and time stamps in the preferences. A double is
 * stored as text that reads back to the same value, and the action stamps build on that, as
 * seconds under a derived key. Zero stands for "no stamp": a missing key reads as 0, and the delta
 * and availability checks both rely on it.
 */
#include "arcade/knife/c_utils.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "arcade/knife/screen_fader.h"
#include "engine/engine.h"

namespace arcade {

using namespace gb;

void CUtils::LoadScene(int sceneIndex, bool useScreenFader) {
  if (useScreenFader) {
    if (ScreenFader* fader = ScreenFader::instance.get().get()) {
      fader->GotoScene(sceneIndex);
      return;
    }
    Debug::LogWarning("No screen fader; scene " + std::to_string(sceneIndex) +
                      " loads without a fade");
  }
  SceneManager::LoadScene(sceneIndex);
}

void CUtils::ReloadScene(bool useScreenFader) {
  LoadScene(SceneManager::GetActiveScene().buildIndex, useScreenFader);
}

std::string CUtils::DoubleToString(double value) {
  // NaN, the infinities and zero leave early: to_chars writes the first two without an exponent,
  // and the code below needs to find an 'e'.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  // The shortest digits that read back to the same double, written as the round-trip format
  // does: plain from 1E-04 to below 1E+15, else one digit, a point, the rest and "E+XX".
  char buf[64];
  // For example, 1234.5 comes out as 1.2345e+03, which gives the digits 12345 and the exponent 3.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string sci(buf, end);
  const std::size_t e = sci.find('e');
  std::string mantissa = sci.substr(0, e);
  const int exponent = std::atoi(sci.c_str() + e + 1);
  std::string sign;
  if (mantissa[0] == '-') {
    sign = "-";
    mantissa.erase(0, 1);
  }
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;
  if (exponent < -4 || exponent >= 15) {
    std::string out = sign + digits.substr(0, 1);
    // A single digit takes no point, so 1e15 becomes 1E+15.
    if (digits.size() > 1) out += "." + digits.substr(1);
    char exp[8];
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + exp;
  }
  // For 0.00012 the exponent is -4 and the digits are 12, so three zeros go between the point and
  // the digits.
  if (exponent < 0)
    return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  // The number of digits before the point. Exponent 3 gives 4, so 12345 splits into 1234.5, while
  // 1200 has only the digits 12 and gets two zeros.
  const auto whole = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= whole) return sign + digits + std::string(whole - digits.size(), '0');
  return sign + digits.substr(0, whole) + "." + digits.substr(whole);
}

double CUtils::StringToDouble(const std::string& text) {
  if (text.empty()) return 0;
  std::string s = text;
  // The round-trip format's own spellings.
  if (s == "∞") return INFINITY;
  if (s == "-∞") return -INFINITY;
  double out = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole text must be consumed, so "12abc" reads as 0 and not as 12. A value out of range
  // ends here too.
  if (ec != std::errc() || end != s.data() + s.size()) {
    Debug::LogWarning("Not a number: '" + LogExcerpt(text) + "'; read as 0");
    return 0;
  }
  return out;
}

void CUtils::SetDouble(const std::string& key, double value) {
  PlayerPrefs::SetString(key, DoubleToString(value));
}

double CUtils::GetDouble(const std::string& key, double defaultValue) {
  // The default covers a missing key only; a stored text that is empty or unreadable gives 0.
  if (!PlayerPrefs::HasKey(key)) return defaultValue;
  return StringToDouble(PlayerPrefs::GetString(key));
}

double CUtils::GetDouble(const std::string& key) {
  return GetDouble(key, 0);
}

void CUtils::SetBool(const std::string& key, bool value) {
  PlayerPrefs::SetInt(key, value ? 1 : 0);
}

bool CUtils::GetBool(const std::string& key, bool defaultValue) {
  // A stored number other than 1 reads as false.
  return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

double CUtils::GetCurrentTime() {
  return DateTime::Now().SecondsSince(DateTime());
}

double CUtils::GetCurrentTimeInDays() {
  return GetCurrentTime() / 86400.0;
}

double CUtils::GetCurrentTimeInMills() {
  return GetCurrentTime() * 1000.0;
}

void CUtils::SetActionTime(const std::string& action) {
  SetActionTime(action, GetCurrentTime());
}

void CUtils::SetActionTime(const std::string& action, double time) {
  SetDouble(action + "_time", time);
}

double CUtils::GetActionTime(const std::string& action) {
  return GetDouble(action + "_time");
}

double CUtils::GetActionDeltaTime(const std::string& action) {
  const double stamp = GetActionTime(action);
  // Without this test an action never stamped would seem to have happened in 1970.
  return stamp == 0 ? 0 : GetCurrentTime() - stamp;
}

bool CUtils::IsActionAvailable(const std::string& action, int time, bool availableFirstTime) {
  // The elapsed time is cut to whole seconds, so 59.9 counts as 59 and a wait of 60 is not over. A
  // true result leaves the old stamp in place; the caller sets a new one to start the next wait.
  if (GetActionTime(action) != 0) return static_cast<long long>(GetActionDeltaTime(action)) >= time;
  // When the first time is available nothing is written, so later calls also return true until a
  // stamp is set.
  if (!availableFirstTime) SetActionTime(action);
  return availableFirstTime;
}

}  // namespace arcade
