/*
 * Pins down the stored text of int arrays, the reason given for each kind of bad text, and how
 * reads behave with absent, saved and undecodable values. The first two tests call the encoder and
 * decoder directly; the last goes through the preferences of a running test app.
 */
#include "engine/prefs/array_prefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/prefs/player_prefs.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

struct FormCase {
  std::vector<int> values;
  const char* text;
};

TEST(ArrayPrefsTest, IntArraysAreBase64OfTypeByteOneAndLittleEndianInts) {
  // The byte counts 25, 1, 5 and 9 cover each padding length: two '=', two, one and none. For {-1}
  // the bytes are 01 FF FF FF FF.
  const FormCase cases[] = {
      {{1, 1, 0, 0, 0, 0}, "AQEAAAABAAAAAAAAAAAAAAAAAAAAAAAAAA=="},
      {{}, "AQ=="},
      {{-1}, "Af////8="},
      {{INT_MIN, INT_MAX}, "AQAAAID///9/"},
  };
  for (const FormCase& c : cases) {
    EXPECT_EQ(ArrayPrefs::EncodeIntArray(c.values), c.text);
    // Starts non-empty to show that decoding replaces old contents instead of appending to them.
    std::vector<int> back{99};
    std::string problem = "unchanged";
    EXPECT_TRUE(ArrayPrefs::DecodeIntArray(c.text, back, &problem)) << c.text;
    EXPECT_EQ(back, c.values) << c.text;
    EXPECT_EQ(problem, "unchanged");
  }
}

struct BadCase {
  const char* text;
  const char* problem;
};

TEST(ArrayPrefsTest, TextThatDoesNotDecodeSaysWhy) {
  const BadCase cases[] = {
      {"AQ=", "not Base64 text"},       // not groups of four
      {"A*==", "not Base64 text"},      // a character outside the alphabet
      {"A=AA", "not Base64 text"},      // padding before the end
      {"AQ==AQ==", "not Base64 text"},  // padding inside
      {"", "no type byte"},
      {"AgEAAAA=", "not an int array (type byte is not 1)"},
      {"AQEAAAAB", "its length is not a whole number of ints"},  // 1 + 5 bytes
  };
  for (const BadCase& c : cases) {
    std::vector<int> values;
    std::string problem;
    EXPECT_FALSE(ArrayPrefs::DecodeIntArray(c.text, values, &problem)) << c.text;
    EXPECT_EQ(problem, c.problem) << c.text;
  }
}

TEST(ArrayPrefsTest, AbsentOrUndecodableValuesReadAsTheDefaultAndStoredOnesSurviveARestart) {
  testing::TestApp app;
  app.Start();
  std::string problem = "x";
  EXPECT_EQ(ArrayPrefs::GetIntArray("Skins", 0, 6, &problem), std::vector<int>(6, 0));
  EXPECT_EQ(problem, "");
  EXPECT_FALSE(PlayerPrefs::HasKey("Skins"));  // reading stores nothing
  EXPECT_TRUE(ArrayPrefs::GetIntArray("Skins").empty());

  ArrayPrefs::SetIntArray("Skins", {1, 1, 0, 0, 0, 0});
  EXPECT_EQ(PlayerPrefs::GetString("Skins"), "AQEAAAABAAAAAAAAAAAAAAAAAAAAAAAAAA==");
  // Writes the values to disk before the restart, so the next read tests the stored form.
  PlayerPrefs::Save();
  app.Restart();
  // Another length than the default's comes back as stored.
  EXPECT_EQ(ArrayPrefs::GetIntArray("Skins", 0, 3), (std::vector<int>{1, 1, 0, 0, 0, 0}));

  // Decodes to five bytes, a valid length for one int, so only the type byte 2 is at fault.
  PlayerPrefs::SetString("Skins", "AgEAAAA=");
  EXPECT_EQ(ArrayPrefs::GetIntArray("Skins", 7, 2, &problem), (std::vector<int>{7, 7}));
  EXPECT_EQ(problem, "not an int array (type byte is not 1)");
  // Replaces the text under the same key: HasKey still holds, but there is no text to decode.
  PlayerPrefs::SetInt("Skins", 5);  // not a text value at all
  EXPECT_EQ(ArrayPrefs::GetIntArray("Skins", 0, 1, &problem), (std::vector<int>{0}));
  EXPECT_EQ(problem, "no type byte");
}

}  // namespace
}  // namespace gb
