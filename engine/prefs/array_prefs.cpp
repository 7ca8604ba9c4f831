/*
 * Turns int arrays into Base64 text and back, and keeps that text as an ordinary string
 * preference. Writing packs a type byte and the elements into bytes, then encodes them; reading
 * undoes this and checks each stage before any element is produced. A failed check reaches the
 * caller as a short reason, and the array getter answers it with the default array.
 */
#include "engine/prefs/array_prefs.h"

#include <cstdint>

#include "engine/prefs/player_prefs.h"

namespace gb {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64(const std::vector<uint8_t>& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Three bytes fill 24 bits from the top, missing ones counting as zero. The single byte 1
    // gives n = 0x010000, sextets 0 and 16, hence "AQ==".
    uint32_t n = static_cast<uint32_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<uint32_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= bytes[i + 2];
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

int SextetOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Padded Base64 only: groups of four, at most two '=' and only at the very end.
bool FromBase64(std::string_view text, std::vector<uint8_t>& bytes) {
  bytes.clear();
  if (text.size() % 4 != 0) return false;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    int pad = 0;
    uint32_t n = 0;
    for (int k = 0; k < 4; ++k) {
      char c = text[i + k];
      if (c == '=' && last && k >= 2) {
        // The shift stands in for the missing sextet, so the real bytes stay at the same bit
        // positions as in a full group.
        ++pad;
        n <<= 6;
        continue;
      }
      int v = SextetOf(c);
      // Also rejects a character after padding, as in "AQ=A", and '=' in the first two places,
      // where SextetOf gives -1.
      if (v < 0 || pad > 0) return false;
      n = (n << 6) | static_cast<uint32_t>(v);
    }
    bytes.push_back(static_cast<uint8_t>(n >> 16));
    if (pad < 2) bytes.push_back(static_cast<uint8_t>(n >> 8));
    if (pad < 1) bytes.push_back(static_cast<uint8_t>(n));
  }
  return true;
}

}  // namespace

std::string ArrayPrefs::EncodeIntArray(const std::vector<int>& values) {
  std::vector<uint8_t> bytes;
  bytes.reserve(1 + 4 * values.size());
  bytes.push_back(kIntArrayType);
  for (int v : values) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<uint8_t>(u >> (8 * k)));
  }
  return Base64(bytes);
}

bool ArrayPrefs::DecodeIntArray(std::string_view text, std::vector<int>& values,
                                std::string* problem) {
  auto fail = [problem](const char* why) {
    if (problem) *problem = why;
    return false;
  };
  std::vector<uint8_t> bytes;
  if (!FromBase64(text, bytes)) return fail("not Base64 text");
  if (bytes.empty()) return fail("no type byte");
  if (bytes[0] != kIntArrayType) return fail("not an int array (type byte is not 1)");
  if ((bytes.size() - 1) % 4 != 0) return fail("its length is not a whole number of ints");
  // Cleared only once all checks have passed, so a failed decode leaves the caller's array as it
  // was.
  values.clear();
  for (std::size_t i = 1; i + 3 < bytes.size(); i += 4) {
    uint32_t u = static_cast<uint32_t>(bytes[i]) | static_cast<uint32_t>(bytes[i + 1]) << 8 |
                 static_cast<uint32_t>(bytes[i + 2]) << 16 |
                 static_cast<uint32_t>(bytes[i + 3]) << 24;
    values.push_back(static_cast<int>(u));
  }
  return true;
}

void ArrayPrefs::SetIntArray(const std::string& key, const std::vector<int>& values) {
  PlayerPrefs::SetString(key, EncodeIntArray(values));
}

std::vector<int> ArrayPrefs::GetIntArray(const std::string& key, int defaultValue, int defaultSize,
                                         std::string* problem) {
  // DecodeIntArray writes a reason only on failure, so an old message must be cleared here.
  if (problem) problem->clear();
  // A negative size counts as 0; cast directly, it would become a huge length.
  std::vector<int> fallback(defaultSize > 0 ? static_cast<std::size_t>(defaultSize) : 0,
                            defaultValue);
  if (!PlayerPrefs::HasKey(key)) return fallback;
  std::vector<int> values;
  // A key holding an int or float also ends in the fallback, with a reason set.
  if (!DecodeIntArray(PlayerPrefs::GetString(key), values, problem)) return fallback;
  return values;
}

}  // namespace gb
