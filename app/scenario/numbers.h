#pragma once

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <type_traits>

// How the program reads numbers from its command line and its scenario files: the whole word,
// finite, in range.
namespace gb::app {

enum class NumberStatus { kOk, kBad, kRange };

template <class T>
NumberStatus ParseNumber(std::string_view s, T& out) {
  if (s.empty()) return NumberStatus::kBad;
  T value{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec == std::errc::result_out_of_range) return NumberStatus::kRange;
  if (ec != std::errc() || end != s.data() + s.size()) return NumberStatus::kBad;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return NumberStatus::kBad;  // inf, nan
  }
  out = value;
  return NumberStatus::kOk;
}

template <class T>
bool ReadNumber(std::string_view s, T& out) {
  return ParseNumber(s, out) == NumberStatus::kOk;
}

// An unquoted scenario word of this form is an int.
inline bool LooksLikeInt(std::string_view s) {
  if (!s.empty() && s[0] == '-') s.remove_prefix(1);
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// `float:0.5`: a float, written so that it cannot read as anything else.
constexpr std::string_view kFloatPrefix = "float:";

}  // namespace gb::app
