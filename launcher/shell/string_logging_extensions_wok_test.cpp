/*
 * Compares the helpers' output with the exact tag text, for single calls and for one nested call.
 */
#include "launcher/shell/string_logging_extensions_wok.h"

#include <gtest/gtest.h>

namespace launcher {
namespace {

TEST(StringLoggingExtensions_wok, DecoratesRichText) {
  using S = StringLoggingExtensions_wok;
  // These three also check the name table: yellow is its last entry, so a name missing before it
  // would shift the result.
  EXPECT_EQ(S::Colored("hot", Colors_wok::red), "<color=red>hot</color>");
  EXPECT_EQ(S::Colored("x", Colors_wok::lightblue), "<color=lightblue>x</color>");
  EXPECT_EQ(S::Colored("x", Colors_wok::yellow), "<color=yellow>x</color>");
  // Colors_wok is a scoped enum, so a string literal can only pick the string overload.
  EXPECT_EQ(S::Colored("x", "#ff8800"), "<color=#ff8800>x</color>");
  EXPECT_EQ(S::Sized("big", 30), "<size=30>big</size>");
  EXPECT_EQ(S::Bold("b"), "<b>b</b>");
  EXPECT_EQ(S::Italics("i"), "<i>i</i>");
  EXPECT_EQ(S::Bold(S::Colored("both", Colors_wok::aqua)), "<b><color=aqua>both</color></b>");
}

}  // namespace
}  // namespace launcher
