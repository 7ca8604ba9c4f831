#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace gb {

// Raised by the runtime-style parsers below; the engine logs it where it ends a callback.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Decimal digits with an optional sign and surrounding white space, 32-bit range.
int ParseInt(std::string_view text);
bool TryParseInt(std::string_view text, int& out);
// "true" or "false" in any letter case, surrounding white space allowed.
bool ParseBool(std::string_view text);
bool TryParseBool(std::string_view text, bool& out);
// Decimal float with optional exponent, surrounding white space allowed (invariant culture).
float ParseFloat(std::string_view text);
bool TryParseFloat(std::string_view text, float& out);
// Shortest text that reads back as the same float ("1", "0.1", "1E+20" style is not used).
std::string FloatToString(float v);

}  // namespace gb
