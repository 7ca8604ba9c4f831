/*
 * Converts between UTF-8 and code points, putting the replacement character where input is
 * malformed instead of reporting an error. Decoding takes the length from the lead byte, narrows
 * the second byte's range where needed and gathers six bits per continuation byte; encoding picks
 * the length from the value.
 */
#include "engine/ui/utf8.h"

namespace gb {

namespace {

// Continuation byte ranges after a lead byte: UTF-8's well-formed sequences.
bool InRange(unsigned char b, unsigned char lo, unsigned char hi) {
  return b >= lo && b <= hi;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  // Each code point takes at least one byte, so the byte count is enough room.
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    }
    // Stays 0 for lead bytes 80..C1 and F5..FF, which start no well-formed sequence.
    int length = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    char32_t cp = 0;
    if (InRange(b0, 0xC2, 0xDF)) {
      length = 2, cp = b0 & 0x1F;
    } else if (InRange(b0, 0xE0, 0xEF)) {
      length = 3, cp = b0 & 0x0F;
      if (b0 == 0xE0) lo = 0xA0;  // no overlongs
      if (b0 == 0xED) hi = 0x9F;  // no surrogates
    } else if (InRange(b0, 0xF0, 0xF4)) {
      length = 4, cp = b0 & 0x07;
      if (b0 == 0xF0) lo = 0x90;  // no overlongs
      if (b0 == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
    }
    // Starting past the lead byte guarantees progress even when that byte is bad. E2 82 41 stops
    // at 41, giving one replacement and then "A".
    std::size_t j = i + 1;
    bool ok = length > 0;
    for (int k = 1; ok && k < length; ++k, ++j) {
      if (j >= s.size()) {
        ok = false;
        break;
      }
      unsigned char b = static_cast<unsigned char>(s[j]);
      if (!(k == 1 ? InRange(b, lo, hi) : InRange(b, 0x80, 0xBF))) {
        ok = false;
        break;
      }
      // For C3 A9 this joins 03 and 29 (hex) into U+00E9.
      cp = (cp << 6) | (b & 0x3F);
    }
    out.push_back(ok ? cp : kUtf8Replacement);
    i = j;  // a bad sequence resumes at the byte that broke it
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t cp : codePoints) {
    // Replacing before the length is chosen lets the replacement be encoded like any other value,
    // as EF BF BD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kUtf8Replacement;
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      // U+1F600 becomes F0 9F 98 80.
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace gb
