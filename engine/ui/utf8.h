#pragma once

#include <string>
#include <string_view>

namespace gb {

// What an invalid UTF-8 sequence decodes to.
inline constexpr char32_t kUtf8Replacement = 0xFFFD;

// Code points of a UTF-8 string. Each maximal invalid subsequence (stray continuation byte,
// truncated, overlong or surrogate sequence, value past U+10FFFF) becomes one kUtf8Replacement.
std::u32string DecodeUtf8(std::string_view utf8);
// UTF-8 of code points; values that are no code point (surrogates, past U+10FFFF) become
// kUtf8Replacement.
std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace gb
