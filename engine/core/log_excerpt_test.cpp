/*
 * Checks how long texts are shortened for the log: a quoted beginning followed by the number of
 * characters left out. A table first tests LogExcerpt alone, including cuts in multi-byte text.
 * Then the host sends answers of a million characters to a Receiver that cannot parse them, and
 * the complete log line is compared, so every path that quotes outside text is seen to shorten it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

TEST(LogExcerpt, QuotesAtMostTheLimitThenCountsWhatIsLeftOut) {
  struct Case {
    std::string text;
    size_t limit;
    std::string quoted;
  };
  // In the Chinese text each character takes three bytes, so a limit of 4 keeps twelve bytes and
  // reports 2 more. In the last case the first three bytes form one character and each stray byte
  // counts as one, so a limit of 2 quotes four bytes and leaves 1.
  const Case cases[] = {
      {"", 200, ""},
      {"short", 200, "short"},
      {std::string(200, 'a'), 200, std::string(200, 'a')},
      {std::string(201, 'a'), 200, std::string(200, 'a') + "…(1 more)"},
      {std::string(1000000, 'x'), 200, std::string(200, 'x') + "…(999800 more)"},
      {"abcdef", 0, "…(6 more)"},
      // Characters, not bytes: a cut never splits one.
      {"金币金币金币", 4, "金币金币…(2 more)"},
      {"a😀b😀", 2, "a😀…(2 more)"},
      // Bytes that are no UTF-8 count one each, so any input is bounded.
      {std::string(1000, '\x80'), 3, "\x80\x80\x80…(997 more)"},
      {"\xE9\x80\x80\x80\x80", 2, "\xE9\x80\x80\x80…(1 more)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20));
    EXPECT_EQ(LogExcerpt(c.text, c.limit), c.quoted);
  }
  // Without a limit argument, 200 applies.
  EXPECT_EQ(LogExcerpt(std::string(300, 'q')), std::string(200, 'q') + "…(100 more)");
}

// Host answers arrive as text, so these methods take strings and parse them. Parsing fails by
// throwing, and the engine turns the exception into the log line under test.
class Receiver : public Component {
  GB_CLASS(Receiver, Component)
 public:
  int value = 0;
  void TakeInt(std::string text) { value = ParseInt(text); }
  void TakeBool(std::string text) { value = ParseBool(text) ? 1 : 0; }
  void TakeFloat(std::string text) { value = static_cast<int>(ParseFloat(text)); }
};
GB_DEFINE_CLASS(Receiver) {
  m.Method("TakeInt", &Receiver::TakeInt);
  m.Method("TakeBool", &Receiver::TakeBool);
  m.Method("TakeFloat", &Receiver::TakeFloat);
}

// A huge host answer costs a log line of a few hundred bytes, whatever goes wrong with it.
TEST(LogExcerpt, AHugeHostAnswerGivesABoundedLogLine) {
  SceneRegistry scenes;
  scenes.Register("S", 0, [] {
    SceneObject* camera = SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Receiver>();
  });
  testing::TestApp app(&scenes);
  app.Start();
  const std::string huge(1000000, 'x');
  // 1000000 - 200 leaves 999800 characters uncounted in the quote.
  const std::string quoted = std::string(200, 'x') + "…(999800 more)";
  struct Case {
    std::string method;
    std::string object;
    std::string line;
  };
  // In the last two cases the method name, and then the object name too, is as long as the answer;
  // each is shortened separately.
  const Case cases[] = {
      {"TakeInt", "",
       "Exception in Receiver.TakeInt: Input string was not in a correct format: \"" + quoted +
           "\""},
      {"TakeBool", "",
       "Exception in Receiver.TakeBool: String was not recognized as a valid Boolean: \"" + quoted +
           "\""},
      {"TakeFloat", "",
       "Exception in Receiver.TakeFloat: Input string was not in a correct format: \"" + quoted +
           "\""},
      {huge, "", "Host answer " + quoted + ": object 'Main Camera' has no receiver for it"},
      {huge, huge, "Host answer " + quoted + ": no object '" + quoted + "'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 40));
    // Emptied for each case, so exactly one line is expected and index 0 is the one this answer
    // caused.
    app.engine().log().Clear();
    app.host().Answer(c.method, huge, c.object);
    app.Frames(1);
    ASSERT_EQ(app.engine().log().lines().size(), 1u);
    EXPECT_EQ(app.engine().log().lines()[0].text, c.line);
  }
}

}  // namespace
}  // namespace gb
