/*
 * Turns text into int, bool and float, and floats back into text. The Try functions trim white
 * space, accept the text only if all of the rest fits, and write their out parameter only on
 * success. The throwing variants wrap them and put an excerpt of the input into the FormatError.
 */
#include "engine/core/parse.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/debug_log.h"

namespace gb {

namespace {
std::string_view Trim(std::string_view s) {
  // The cast matters: isspace is undefined for negative char values.
  auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}
}  // namespace

bool TryParseInt(std::string_view text, int& out) {
  std::string_view s = Trim(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    // The limit is one above the largest int so that the digits of -2147483648 get through; the
    // sign is settled below. Leaving early also keeps v from overflowing on long digit strings.
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  if (v > 2147483647LL || v < -2147483648LL) return false;
  out = static_cast<int>(v);
  return true;
}

int ParseInt(std::string_view text) {
  int v;
  if (!TryParseInt(text, v))
    throw FormatError("Input string was not in a correct format: \"" + LogExcerpt(text) + "\"");
  return v;
}

bool TryParseBool(std::string_view text, bool& out) {
  std::string_view s = Trim(text);
  auto eq = [&](std::string_view w) {
    if (s.size() != w.size()) return false;
    // Only the input is lowered, so w must be given in lower case.
    for (std::size_t i = 0; i < s.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(s[i])) != w[i]) return false;
    return true;
  };
  if (eq("true")) {
    out = true;
    return true;
  }
  if (eq("false")) {
    out = false;
    return true;
  }
  return false;
}

bool ParseBool(std::string_view text) {
  bool v;
  if (!TryParseBool(text, v))
    throw FormatError("String was not recognized as a valid Boolean: \"" + LogExcerpt(text) + "\"");
  return v;
}

bool TryParseFloat(std::string_view text, float& out) {
  std::string_view s = Trim(text);
  // from_chars accepts a leading minus but not a plus.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  float v;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // "1.5x" stops at the x and fails here, as does a value out of float range.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  out = v;
  return true;
}

float ParseFloat(std::string_view text) {
  float v;
  if (!TryParseFloat(text, v))
    throw FormatError("Input string was not in a correct format: \"" + LogExcerpt(text) + "\"");
  return v;
}

std::string FloatToString(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace gb
