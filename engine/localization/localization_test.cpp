#include "engine/localization/localization.h"

#include <gtest/gtest.h>

#include "engine/testing/test_app.h"

namespace gb {
namespace {

TEST(Localization, KeyedTextsPerLanguageWithAChangedEvent) {
  testing::TestApp app;
  app.Start();
  Localization::AddLanguage("en", {{"Gap.Hero", "Hero"}, {"Gap.Best", "Best"}});
  Localization::AddLanguage("de", {{"Gap.Hero", "Held"}});
  int changes = 0;
  Localization::onLanguageChanged().Add([&] { ++changes; });
  // The first switch reports, even to the language already current.
  Localization::SetLanguage("en");
  EXPECT_EQ(changes, 1);
  Localization::SetLanguage("en");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Localization::Get("Gap.Hero"), "Hero");
  Localization::SetLanguage("de");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(Localization::language(), "de");
  EXPECT_EQ(Localization::Get("Gap.Hero"), "Held");
  EXPECT_EQ(Localization::Get("Gap.Best"), "Gap.Best");  // no text: the key
  // An unknown code falls back to English.
  Localization::SetLanguage("xx");
  EXPECT_EQ(Localization::language(), "en");
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(app.Logged("Localization: no texts for language 'xx'"));
  // A fresh app run starts without languages or listeners.
  app.Restart();
  EXPECT_FALSE(Localization::HasLanguage("de"));
  EXPECT_EQ(Localization::Get("Gap.Hero"), "Gap.Hero");
  Localization::SetLanguage("en");
  EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace gb
