#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gb {

// Typed arrays kept as one text value per key in the preferences: the Base64 text of a type
// byte followed by the elements. An int array has type byte 1 and each element as 4 bytes,
// little-endian two's complement: {1, 1, 0, 0, 0, 0} is "AQEAAAABAAAAAAAAAAAAAAAAAAAAAAAAAA==".
struct ArrayPrefs {
  static constexpr unsigned char kIntArrayType = 1;

  // Stores the array under the key (an empty array too).
  static void SetIntArray(const std::string& key, const std::vector<int>& values);
  // The stored array, whatever its length. `defaultSize` copies of `defaultValue` when the key
  // is absent (nothing is stored then) or when its value does not decode; in that case
  // `problem`, when given, says why (else it is left empty), so the caller can log it.
  static std::vector<int> GetIntArray(const std::string& key, int defaultValue = 0,
                                      int defaultSize = 0, std::string* problem = nullptr);

  // The text form, and back: false (with the reason) for text that is no Base64, a type byte
  // other than 1, or a byte count that is not 1 + 4 per element.
  static std::string EncodeIntArray(const std::vector<int>& values);
  static bool DecodeIntArray(std::string_view text, std::vector<int>& values,
                             std::string* problem = nullptr);
};

}  // namespace gb
