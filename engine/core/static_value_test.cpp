#include "engine/core/static_value.h"

#include <gtest/gtest.h>

#include <string>

namespace gb {
namespace {

TEST(StaticValue, ResetPutsBackTheStartValue) {
  static Static<std::string> text{"start"};
  text = std::string("changed");
  StaticRegistry::ResetAll();
  EXPECT_EQ(text.get(), "start");
}

// A class-wide value declared somewhere short-lived (a test, a member by mistake) must not
// leave the registry pointing at it.
TEST(StaticValue, AValueThatIsGoneIsNoLongerReset) {
  const std::size_t before = StaticRegistry::Count();
  {
    Static<std::string> temporary{"x"};
    EXPECT_EQ(StaticRegistry::Count(), before + 1);
  }
  EXPECT_EQ(StaticRegistry::Count(), before);
  StaticRegistry::ResetAll();
}

}  // namespace
}  // namespace gb
