/*
 * Turns scenario text into typed commands, and a command back into text. ParseScenario cuts the
 * text into lines, Tokenize cuts a line into words, and the Commands table picks the parser that
 * reads those words through Args. A malformed line throws LineError from any depth; ParseScenario
 * catches it and returns a ParseError, so parsing stops at the first bad line. Set-up commands go
 * to one list, `start` and what follows it to another. ToString is the reverse path and chooses
 * its quotes by the rules that Tokenize and the parsers read by.
 */
#include "app/scenario/scenario.h"

#include "app/scenario/numbers.h"
#include "engine/core/date_time.h"
#include "engine/core/input.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <system_error>
#include <type_traits>
#include <utility>

namespace gb::app {

// Gives for example `x.scn:3: unknown command 'foo'`. The line is 0 when the file itself could not
// be read.
std::string ParseError::ToString() const {
  return file + ":" + std::to_string(line) + ": " + reason;
}

namespace {

// The reason a line is malformed; caught once per line and turned into a ParseError.
struct LineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Marked noreturn so that a function may end in Fail or Bad without returning a value.
[[noreturn]] void Fail(const std::string& reason) {
  throw LineError(reason);
}

std::string Quoted(std::string_view s) {
  return "'" + std::string(s) + "'";
}

// --- Words ---

struct Token {
  // The word with its outer quotes removed and its escapes resolved.
  std::string text;
  // Kept because quotes change the meaning: `12` is an int and `"12"` a string, `3,4` is a point
  // and `"3,4"` an object name.
  bool quoted = false;
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
// A `#` ends a word even in its middle, so `a#b` is the word `a` followed by a comment.
bool EndsWord(std::string_view line, size_t i) {
  return i >= line.size() || IsBlank(line[i]) || line[i] == '#';
}

// Splits a line into words: `tap "Play \"A\"" # go` gives `tap` and the quoted word `Play "A"`.
// Inside quotes, blanks and `#` are ordinary characters. A blank line or a line with only a
// comment gives no tokens, which ParseScenario relies on to skip it.
std::vector<Token> Tokenize(std::string_view line) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    // Blanks are already skipped, so this is true only at the end of the line or at a comment.
    if (EndsWord(line, i)) break;
    Token token;
    if (line[i] == '"') {
      // Set before any character is read, so `""` still yields a token. That is the only way to
      // write an empty argument.
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // The character after the backslash is consumed here, so an escaped quote never reaches
        // the closing test above. The escapes are a line break (`n`), a quote and a backslash.
        if (c == '\\' && i < line.size()) {
          c = line[i++];
          if (c == 'n')
            c = '\n';
          else if (c != '"' && c != '\\')
            Fail("unknown escape '\\" + std::string(1, c) + "'");
        } else if (c == '\\') {
          break;  // a backslash cannot end the line inside quotes
        }
        token.text += c;
      }
      if (!closed) Fail("unterminated quote");
      // Refuses `"a"b`, which could be meant as one word or as two.
      if (!EndsWord(line, i)) Fail("text after closing quote");
    } else {
      while (!EndsWord(line, i)) {
        // A quote at the start of a word takes the other branch, so the text before this one is
        // never empty.
        if (line[i] == '"') Fail("unexpected quote after " + Quoted(token.text));
        token.text += line[i++];
      }
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

// --- Numbers ---

constexpr int kMaxScreenSide = 16384;

// Shortest text that reads back to the same value.
template <class T>
std::string NumberText(T v) {
  // 64 characters are more than the shortest form of an int, float or double needs, so the error
  // code is not looked at. to_chars writes no terminating zero, which is why the string is built
  // from two pointers.
  char buf[64];
  auto result = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, result.ptr);
}

// --- The arguments of one line ---

class Args {
 public:
  // Needs at least one token: the first is the command word, and reading starts after it. Only a
  // reference to the vector is kept, so the vector must outlive this object.
  explicit Args(const std::vector<Token>& tokens) : tokens_(tokens), name_(tokens[0].text) {}

  const std::string& Name() const { return name_; }
  bool Done() const { return pos_ >= tokens_.size(); }
  // pos_ starts at 1 and moves only in Next, which checks first, so it never passes the size and
  // the subtraction cannot wrap.
  size_t Left() const { return tokens_.size() - pos_; }

  // Checks that at least n arguments are left; `usage` names them for the error.
  void Need(size_t n, std::string_view usage) const {
    if (Left() < n) Fail(Quoted(name_) + " needs " + std::string(usage));
  }
  // Checks by itself, so a parser that asks for too much gets an error instead of reading past the
  // end. Parsers still call Need first, because its usage text makes a clearer message.
  const Token& Next() {
    Need(1, "more arguments");
    return tokens_[pos_++];
  }
  // Drops the quoted flag, for places where `Play` and `"Play"` mean the same.
  const std::string& Word() { return Next().text; }
  // The i-th argument left, without taking it.
  const Token& Peek(size_t i) const { return tokens_[pos_ + i]; }

  // Takes the sub-word of a multi-word command (`pref int`, `expect no host`) and returns its
  // index in `words`; `choices` lists them for the error.
  template <size_t N>
  size_t Choose(const std::array<std::string_view, N>& words, std::string_view choices) {
    Need(1, choices);
    const std::string& word = Word();
    for (size_t i = 0; i < N; ++i) {
      if (word == words[i]) {
        // The sub-word joins the name, so later errors show the whole command: after `expect`,
        // `no` and `host` they begin with `'expect no host'`.
        name_ += " " + word;
        return i;
      }
    }
    Fail(Quoted(name_) + " takes " + std::string(choices));
  }

  // Refuses leftover words. Parsers that end with Clauses or MethodValues do without it, since
  // both of those read until nothing is left.
  void Finish() const {
    if (!Done()) Fail("unexpected argument " + Quoted(tokens_[pos_].text));
  }

  // Trailing `keyword value` clauses in any order, each at most once.
  template <size_t N>
  std::array<const Token*, N> Clauses(const std::array<std::string_view, N>& keywords,
                                      const std::array<std::string_view, N>& usages) {
    // Null marks a clause that was not given. With the keywords {after, to}, the words `to Cam
    // after 2` set values[0] to the token `2` and values[1] to `Cam`, so the result follows the
    // order of the keywords and not that of the line.
    std::array<const Token*, N> values{};
    while (!Done()) {
      const std::string& word = Word();
      size_t i = 0;
      while (i < N && word != keywords[i]) ++i;
      if (i == N) Fail("unexpected argument " + Quoted(word));
      if (values[i]) Fail(Quoted(name_) + ": " + Quoted(word) + " given twice");
      // Tested before Next, whose own error could not say which clause lacks its value.
      if (Done()) Fail(Quoted(name_) + ": " + Quoted(word) + " needs " + std::string(usages[i]));
      values[i] = &Next();
    }
    return values;
  }

  // Words an error about one argument, as in `'run': 'x' is not a number`.
  [[noreturn]] void Bad(const Token& t, std::string_view what) const {
    Fail(Quoted(name_) + ": " + Quoted(t.text) + " " + std::string(what));
  }

  template <class T>
  T Number(const Token& t, std::string_view kind) const {
    // ParseNumber takes the whole word or nothing. For an int, `1.5` is bad because `.5` is left
    // over, while `99999999999` is well formed but out of range, and the two get different
    // messages. `kind` serves only the message.
    T value{};
    switch (ParseNumber(t.text, value)) {
      case NumberStatus::kOk:
        return value;
      case NumberStatus::kRange:
        // Bad throws, so control does not run on into the next case.
        Bad(t, "is out of range");
      case NumberStatus::kBad:
        break;
    }
    Bad(t, std::string("is not ") + std::string(kind));
  }
  int Int(const Token& t) const { return Number<int>(t, "an integer"); }
  float Float(const Token& t) const { return Number<float>(t, "a number"); }
  // ParseNumber has refused infinity and NaN, so the result is finite and zero or more.
  double Seconds(const Token& t) const {
    double s = Number<double>(t, "a number");
    if (s < 0) Bad(t, "must not be negative");
    return s;
  }
  int Count(const Token& t) const {
    int n = Int(t);
    if (n < 0) Bad(t, "must not be negative");
    return n;
  }

  // The way a word is written decides its type: `12` is an int, `float:0.5` a float, and anything
  // else is a string, as is any quoted word. A word that looks like an int but does not fit one is
  // an error, not a string.
  cmd::Arg Arg(const Token& t) const {
    if (t.quoted) return t.text;
    if (LooksLikeInt(t.text)) return Int(t);
    if (t.text.starts_with(kFloatPrefix)) {
      float value{};
      if (ParseNumber(std::string_view(t.text).substr(kFloatPrefix.size()), value) !=
          NumberStatus::kOk) {
        Bad(t, "is not a number");
      }
      return value;
    }
    return t.text;
  }
  // Takes one argument at most; Finish refuses a second one.
  cmd::Arg OptionalArg() {
    cmd::Arg arg;
    if (!Done()) arg = Arg(Next());
    Finish();
    return arg;
  }

  // `type` is the index that Choose returned for kPrefTypes, so the cases must keep the order of
  // that array. The type comes from the command and not from the look of the value: `pref string k
  // 12` stores the text `12`.
  cmd::PrefValue PrefValue(size_t type, const Token& t) const {
    switch (type) {
      case 0:
        return Int(t);
      case 1:
        return Float(t);
      default:
        return t.text;
    }
  }

 private:
  // Owned by the caller. The tokens handed out by Next, Peek and Clauses are references into this
  // vector.
  const std::vector<Token>& tokens_;
  // Index of the next token to take; index 0 is the command word.
  size_t pos_ = 1;
  // The command word and the sub-words chosen so far, for error messages.
  std::string name_;
};

constexpr std::array<std::string_view, 3> kPrefTypes = {"int", "float", "string"};
constexpr std::string_view kPrefTypeChoices = "int, float or string";

// --- One parser per command word ---

CommandBody ParseSeed(Args& a) {
  a.Need(1, "N");
  // Read as an unsigned 64-bit number, for which from_chars takes no minus sign, so `-1` is
  // refused rather than wrapped.
  cmd::Seed seed{a.Number<std::uint64_t>(a.Next(), "an unsigned integer")};
  a.Finish();
  return seed;
}

// The frame time is a number of seconds or a fraction: `0.02` is taken as it is, and `1/60`
// becomes about 0.016667.
CommandBody ParseFrame(Args& a) {
  a.Need(1, "DT");
  const Token& t = a.Next();
  double seconds = 0;
  if (size_t slash = t.text.find('/'); slash != std::string::npos) {
    double num = 0;
    double den = 0;
    // The split is at the first slash, so `1/2/3` leaves `2/3` as the divisor, which is no number.
    if (ParseNumber(std::string_view(t.text).substr(0, slash), num) != NumberStatus::kOk ||
        ParseNumber(std::string_view(t.text).substr(slash + 1), den) != NumberStatus::kOk) {
      a.Bad(t, "is not a number");
    }
    if (den == 0) a.Bad(t, "divides by zero");
    seconds = num / den;
    // Two finite parts can still give an infinite quotient, as `1e300/1e-300` does.
    if (!std::isfinite(seconds)) a.Bad(t, "is out of range");
  } else {
    seconds = a.Number<double>(t, "a number");
  }
  // Catches zero and negative times, and also a quotient too small for a double: `1e-300/1e300`
  // comes out as 0.
  if (!(seconds > 0)) a.Bad(t, "must be positive");
  a.Finish();
  return cmd::Frame{seconds};
}

CommandBody ParsePref(Args& a) {
  size_t type = a.Choose(kPrefTypes, kPrefTypeChoices);
  a.Need(2, "KEY VALUE");
  cmd::Pref pref;
  pref.key = a.Word();
  pref.value = a.PrefValue(type, a.Next());
  a.Finish();
  return pref;
}

CommandBody ParseHost(Args& a) {
  // `answer` is the only sub-word. Going through Choose checks it and adds it to the name used in
  // errors.
  a.Choose(std::array<std::string_view, 1>{"answer"}, "answer");
  a.Need(3, "CALL METHOD VALUE");
  cmd::HostAnswer answer;
  answer.call = a.Word();
  answer.method = a.Word();
  answer.value = a.Word();
  // The two clauses may come in either order. One that is missing leaves its field unset, and
  // ToString then leaves it out as well.
  auto [after, to] = a.Clauses<2>({"after", "to"}, {"SECONDS", "OBJECT"});
  if (after) answer.delay = a.Seconds(*after);
  if (to) answer.object = to->text;
  return answer;
}

// For commands that are a single word, such as `start` and `kill`; the Commands table names the
// type to make.
template <class T>
CommandBody ParseNoArgs(Args& a) {
  a.Finish();
  return T{};
}

CommandBody ParseRun(Args& a) {
  a.Need(1, "SECONDS");
  // Zero is accepted here, as it is for the count of `frames`.
  double seconds = a.Seconds(a.Next());
  a.Finish();
  return cmd::Run{seconds};
}

CommandBody ParseFrames(Args& a) {
  a.Need(1, "N");
  int count = a.Count(a.Next());
  a.Finish();
  return cmd::Frames{count};
}

CommandBody ParseAnswer(Args& a) {
  a.Need(2, "METHOD VALUE");
  cmd::Answer answer;
  answer.method = a.Word();
  answer.value = a.Word();
  auto [to] = a.Clauses<1>({"to"}, {"OBJECT"});
  if (to) answer.object = to->text;
  return answer;
}

// The words after a method name, as written; forms that can never be read are refused here.
std::vector<cmd::Value> MethodValues(Args& a) {
  std::vector<cmd::Value> values;
  while (!a.Done()) {
    const Token& t = a.Next();
    if (!t.quoted) {
      if (LooksLikeInt(t.text)) a.Int(t);  // in range
      if (t.text.starts_with(kFloatPrefix)) {
        // Parsed only to refuse a malformed float at this line. What is stored below is the word
        // as written, prefix included.
        float value{};
        if (ParseNumber(std::string_view(t.text).substr(kFloatPrefix.size()), value) !=
            NumberStatus::kOk) {
          a.Bad(t, "is not a number");
        }
      }
      if (t.text == "@") a.Bad(t, "names no object");
    }
    // The quoted flag travels with the text, so ValueText can write the word back in the form it
    // had.
    values.push_back({t.text, t.quoted});
  }
  return values;
}

CommandBody ParseCall(Args& a) {
  a.Need(2, "CLASS METHOD");
  cmd::Call call;
  call.className = a.Word();
  call.method = a.Word();
  // Everything after the method is an argument, so there are no extra words to refuse.
  call.args = MethodValues(a);
  return call;
}

CommandBody ParseSend(Args& a) {
  a.Need(2, "OBJECT METHOD");
  cmd::Send send;
  send.object = a.Word();
  send.method = a.Word();
  send.args = MethodValues(a);
  return send;
}

CommandBody ParseLoad(Args& a) {
  a.Need(1, "SCENE");
  cmd::Load load{a.Word()};
  a.Finish();
  return load;
}

// "X,Y" with two numbers; anything else is not a point.
std::optional<cmd::Point> ParsePoint(std::string_view s) {
  // `10,20.5` gives x 10 and y 20.5. The split is at the first comma, so `1,2,3` fails on `2,3`
  // and is no point.
  size_t comma = s.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  cmd::Point p;
  if (ParseNumber(s.substr(0, comma), p.x) != NumberStatus::kOk ||
      ParseNumber(s.substr(comma + 1), p.y) != NumberStatus::kOk) {
    return std::nullopt;
  }
  return p;
}

// An object name/path or, unquoted, an X,Y screen point.
cmd::Target TargetOf(const Token& t) {
  if (!t.quoted) {
    if (std::optional<cmd::Point> p = ParsePoint(t.text)) return *p;
  }
  return t.text;
}

// For places where only a point will do: unlike in TargetOf, a quoted word or any other text is an
// error.
cmd::Point PointArg(Args& a, const Token& t) {
  std::optional<cmd::Point> p;
  if (!t.quoted) p = ParsePoint(t.text);
  if (!p) a.Bad(t, "is not a point X,Y");
  // Bad does not return, so p holds a point here.
  return *p;
}

// Without a clause the finger is 0, and FingerText in turn writes nothing for 0.
int FingerOf(Args& a, const Token* t) {
  if (!t) return 0;
  int n = a.Count(*t);
  if (n > 9) a.Bad(*t, "is not a finger 0-9");
  return n;
}

CommandBody ParseTap(Args& a) {
  a.Need(1, "OBJECT or X,Y");
  cmd::Tap tap{TargetOf(a.Next())};
  a.Finish();
  return tap;
}

CommandBody ParseDrag(Args& a) {
  a.Need(3, "OBJECT|X,Y to OBJECT|X,Y");
  cmd::Drag drag;
  drag.from = TargetOf(a.Next());
  const Token& to = a.Next();
  // This `to` is a fixed word between the two ends, not a clause, so it is required and must stand
  // here. `over` and `hold` are clauses and may follow in either order.
  if (to.text != "to") a.Bad(to, "should be 'to'");
  drag.target = TargetOf(a.Next());
  auto [over, hold] = a.Clauses<2>({"over", "hold"}, {"SECONDS", "SECONDS"});
  if (over) drag.duration = a.Seconds(*over);
  if (hold) drag.hold = a.Seconds(*hold);
  return drag;
}

CommandBody ParseHold(Args& a) {
  a.Need(3, "OBJECT|X,Y for SECONDS");
  cmd::Hold hold;
  hold.at = TargetOf(a.Next());
  const Token& word = a.Next();
  if (word.text != "for") a.Bad(word, "should be 'for'");
  hold.seconds = a.Seconds(a.Next());
  a.Finish();
  return hold;
}

CommandBody ParsePress(Args& a) {
  a.Need(1, "OBJECT|X,Y [finger N]");
  cmd::Press press;
  press.at = TargetOf(a.Next());
  auto [finger] = a.Clauses<1>({"finger"}, {"N"});
  press.finger = FingerOf(a, finger);
  return press;
}

CommandBody ParseMove(Args& a) {
  a.Need(1, "X,Y [finger N]");
  cmd::Move move;
  move.to = PointArg(a, a.Next());
  auto [finger] = a.Clauses<1>({"finger"}, {"N"});
  move.finger = FingerOf(a, finger);
  return move;
}

CommandBody ParseRelease(Args& a) {
  // Nothing is required before the clause, so a bare `release` means finger 0.
  auto [finger] = a.Clauses<1>({"finger"}, {"N"});
  return cmd::Release{FingerOf(a, finger)};
}

constexpr std::string_view kKeyChoices = "back, Escape, Space, Return, Backspace or a letter";

CommandBody ParseKey(Args& a) {
  a.Need(1, "KEY (" + std::string(kKeyChoices) + ")");
  const Token& t = a.Next();
  a.Finish();
  // Handled before the key names are looked up, because `back` has a command type of its own.
  if (t.text == "back") return cmd::KeyBack{};
  std::optional<KeyCode> key = KeyCodeFromName(t.text);
  if (!key) a.Bad(t, "is no key (" + std::string(kKeyChoices) + ")");
  // Stores the name that belongs to the key code, not the word from the line.
  return cmd::Key{KeyCodeName(*key)};
}

CommandBody ParsePause(Args& a) {
  size_t which = a.Choose(std::array<std::string_view, 2>{"on", "off"}, "on or off");
  a.Finish();
  // Index 0 is `on`.
  return cmd::Pause{which == 0};
}

CommandBody ParseScreen(Args& a) {
  a.Need(2, "W H");
  cmd::Screen screen;
  // Going through pointers to both fields gives width and height the same check and keeps the
  // order W, then H.
  for (int* v : {&screen.width, &screen.height}) {
    const Token& t = a.Next();
    *v = a.Int(t);
    // The message spells out the limit, so it has to change together with kMaxScreenSide.
    if (*v < 1 || *v > kMaxScreenSide) a.Bad(t, "is not a size of 1 to 16384 pixels");
  }
  a.Finish();
  return screen;
}

// `clock YYYY-MM-DD HH:MM:SS` (set-up) or `clock +N days` / `clock +S` (run).
CommandBody ParseClock(Args& a) {
  a.Need(1, "YYYY-MM-DD HH:MM:SS, +N days or +SECONDS");
  const Token& first = a.Next();
  // A leading `+` selects the form that moves the clock on: `+2 days` gives the amount 2 with days
  // set, `+90` the amount 90 in seconds.
  if (!first.quoted && first.text.starts_with('+')) {
    cmd::ClockAdvance advance;
    // from_chars accepts no plus sign, so the number is cut out into a token of its own. An error
    // then shows the amount without the `+`.
    Token amount{first.text.substr(1), false};
    advance.amount = a.Seconds(amount);
    if (!a.Done()) {
      const Token& unit = a.Next();
      if (unit.text != "days") a.Bad(unit, "should be 'days'");
      advance.days = true;
    }
    a.Finish();
    return advance;
  }
  // The date is already taken, so the one word asked for here is the time.
  a.Need(1, "HH:MM:SS after the date");
  const Token& time = a.Next();
  a.Finish();
  std::optional<DateTime> d = DateTime::Parse(first.text + " " + time.text, "yyyy-MM-dd HH:mm:ss");
  // The lengths hold both words to the padded form: `9:05:00` has 7 characters and is refused
  // whatever Parse makes of it.
  if (!d || first.text.size() != 10 || time.text.size() != 8)
    Fail(Quoted(a.Name()) + ": '" + first.text + " " + time.text +
         "' is not a date and time YYYY-MM-DD HH:MM:SS");
  return cmd::Clock{d->Year(), d->Month(), d->Day(), d->Hour(), d->Minute(), d->Second()};
}

CommandBody ParseFocus(Args& a) {
  size_t which = a.Choose(std::array<std::string_view, 2>{"lost", "gained"}, "lost or gained");
  a.Finish();
  // Index 1 is `gained`, so here the second word is the true one, unlike in `pause`.
  return cmd::Focus{which == 1};
}

CommandBody ParseScreenshot(Args& a) {
  a.Need(1, "FILE");
  cmd::Screenshot shot{a.Word()};
  a.Finish();
  return shot;
}

CommandBody ParseExpectNo(Args& a) {
  // The case numbers are positions in this list; `audio`, the last, is the default case.
  switch (a.Choose(std::array<std::string_view, 4>{"host", "pref", "log", "audio"},
                   "host, pref, log or audio")) {
    case 0: {
      a.Need(1, "CALL [ARG]");
      cmd::ExpectNoHost e;
      e.call = a.Word();
      e.arg = a.OptionalArg();
      return e;
    }
    case 1: {
      a.Need(1, "KEY");
      cmd::ExpectNoPref e{a.Word()};
      a.Finish();
      return e;
    }
    case 2: {
      a.Need(1, "TEXT");
      cmd::ExpectNoLog e{a.Word()};
      a.Finish();
      return e;
    }
    default: {
      a.Need(2, "WHAT CLIP");
      cmd::ExpectNoAudio e;
      e.what = a.Word();
      e.clip = a.Word();
      a.Finish();
      return e;
    }
  }
}

// R,G,B or R,G,B,A with channels 0-255.
cmd::Rgba ParseRgba(Args& a, const Token& t, bool alphaNeeded) {
  std::string_view what =
      alphaNeeded ? "is not a colour R,G,B,A of 0-255" : "is not a colour R,G,B[,A] of 0-255";
  std::vector<int> parts;
  std::string_view s = t.text;
  while (true) {
    size_t comma = s.find(',');
    int v = 0;
    // Without a further comma, substr takes the whole rest. An empty part, as in `1,,3`, is no
    // number and is refused.
    if (ParseNumber(s.substr(0, comma), v) != NumberStatus::kOk || v < 0 || v > 255) a.Bad(t, what);
    parts.push_back(v);
    if (comma == std::string_view::npos) break;
    s.remove_prefix(comma + 1);
  }
  // Four channels are always accepted, three only where alpha may be left out.
  if (parts.size() != 4 && (alphaNeeded || parts.size() != 3)) a.Bad(t, what);
  bool alpha = parts.size() == 4;
  // A missing alpha is stored as 255, and the last field records that it was missing, so RgbaText
  // writes three channels again.
  return cmd::Rgba{parts[0], parts[1], parts[2], alpha ? parts[3] : 255, alpha};
}

// Without a clause the tolerance is 0. The upper limit of 255 is the largest difference two
// channels can have.
int Tolerance(Args& a) {
  auto [within] = a.Clauses<1>({"within"}, {"N"});
  if (!within) return 0;
  int n = a.Count(*within);
  if (n > 255) a.Bad(*within, "is more than 255");
  return n;
}

CommandBody ParseExpectField(Args& a) {
  // [OBJECT] CLASS FIELD VALUE [within E]: the count of words tells whether OBJECT is there.
  size_t left = a.Left();
  // The clause is looked for at its fixed place, second from the end, and the size test keeps the
  // subtraction from wrapping. A quoted `"within"` is a value and not the clause.
  bool within = left >= 2 && a.Peek(left - 2).text == "within" && !a.Peek(left - 2).quoted;
  size_t words = within ? left - 2 : left;
  // For `Cam Camera size 5 within 0.1` six words are left, two belong to the clause, and the
  // remaining four mean that `Cam` is the OBJECT. With three, the first word is the CLASS.
  if (words != 3 && words != 4)
    Fail(Quoted(a.Name()) + " needs [OBJECT] CLASS FIELD VALUE [within E]");
  cmd::ExpectField e;
  if (words == 4) e.object = a.Word();
  e.className = a.Word();
  e.field = a.Word();
  const Token& value = a.Next();
  e.value = {value.text, value.quoted};
  if (within) {
    // Steps over the word `within`, which the count above has already recognised.
    a.Next();
    const Token& t = a.Next();
    e.within = a.Number<double>(t, "a number");
    if (*e.within < 0) a.Bad(t, "must not be negative");
  }
  return e;
}

CommandBody ParseExpectPixel(Args& a) {
  a.Need(2, "X,Y R,G,B[,A]");
  cmd::ExpectPixel e;
  e.at = PointArg(a, a.Next());
  // False makes alpha optional; ParseExpectTexel passes true and so demands all four channels.
  e.color = ParseRgba(a, a.Next(), false);
  e.within = Tolerance(a);
  return e;
}

CommandBody ParseExpectTexel(Args& a) {
  a.Need(3, "OBJECT X,Y R,G,B,A");
  cmd::ExpectTexel e;
  e.object = a.Word();
  const Token& at = a.Next();
  cmd::Point p = PointArg(a, at);
  // The point was read as floats, so whole, non-negative and not above 1000000 are checked before
  // the casts to int below. `3,4` passes and `3.5,4` does not.
  if (p.x != std::floor(p.x) || p.y != std::floor(p.y) || p.x < 0 || p.y < 0 || p.x > 1e6f ||
      p.y > 1e6f) {
    a.Bad(at, "is not a texel X,Y of whole numbers from 0");
  }
  e.x = static_cast<int>(p.x);
  e.y = static_cast<int>(p.y);
  e.color = ParseRgba(a, a.Next(), true);
  e.within = Tolerance(a);
  return e;
}

CommandBody ParseExpect(Args& a) {
  // The case numbers below are positions in this array: `scene` is 0, `no` is 2, and `texel`, 13,
  // is the default case. A word put in the middle shifts the cases after it; one put at the end
  // means `texel` needs a case of its own. The list for the error text is separate and must be
  // kept in step.
  constexpr std::array<std::string_view, 14> kWhat = {"scene",  "host",  "no",    "pref", "log",
                                                      "active", "text",  "audio", "app",  "saved",
                                                      "loaded", "field", "pixel", "texel"};
  switch (a.Choose(kWhat,
                   "scene, host, no, pref, log, active, text, audio, app, saved, loaded, field, "
                   "pixel or texel")) {
    case 0: {
      a.Need(1, "NAME");
      cmd::ExpectScene e{a.Word()};
      a.Finish();
      return e;
    }
    case 1: {
      a.Need(1, "CALL [ARG]");
      cmd::ExpectHost e;
      e.call = a.Word();
      e.arg = a.OptionalArg();
      return e;
    }
    case 2:
      // The name already reads `expect no`; ParseExpectNo chooses the word after it.
      return ParseExpectNo(a);
    case 3: {
      size_t type = a.Choose(kPrefTypes, kPrefTypeChoices);
      a.Need(2, "KEY VALUE");
      cmd::ExpectPref e;
      e.key = a.Word();
      e.value = a.PrefValue(type, a.Next());
      a.Finish();
      return e;
    }
    case 4: {
      a.Need(1, "TEXT");
      cmd::ExpectLog e{a.Word()};
      a.Finish();
      return e;
    }
    case 5: {
      a.Need(2, "OBJECT true|false");
      cmd::ExpectActive e;
      e.object = a.Word();
      const std::string& value = a.Word();
      // Compared as plain words, so `True` or `1` is refused.
      if (value != "true" && value != "false") Fail(Quoted(a.Name()) + " takes true or false");
      e.active = value == "true";
      a.Finish();
      return e;
    }
    case 6: {
      a.Need(2, "OBJECT TEXT");
      cmd::ExpectText e;
      e.object = a.Word();
      e.text = a.Word();
      a.Finish();
      return e;
    }
    case 7: {
      a.Need(2, "WHAT CLIP [on OBJECT]");
      cmd::ExpectAudio e;
      e.what = a.Word();
      e.clip = a.Word();
      auto [on] = a.Clauses<1>({"on"}, {"OBJECT"});
      if (on) e.object = on->text;
      return e;
    }
    case 8: {
      a.Need(1, "REQUEST [DETAIL]");
      cmd::ExpectApp e;
      e.request = a.Word();
      // The detail is optional, and Finish refuses a second one.
      if (!a.Done()) e.detail = a.Word();
      a.Finish();
      return e;
    }
    case 9:
      a.Finish();
      return cmd::ExpectSaved{};
    case 10: {
      a.Need(1, "SCENE");
      cmd::ExpectLoaded e{a.Word()};
      a.Finish();
      return e;
    }
    case 11:
      return ParseExpectField(a);
    case 12:
      return ParseExpectPixel(a);
    default:
      return ParseExpectTexel(a);
  }
}

// kEither: `clock`, whose form says which (a date: set-up; +N: run).
enum class Phase { kSetup, kStart, kRun, kEither };

struct CommandEntry {
  Phase phase;
  // Called with the command word already taken. It returns the finished command or throws
  // LineError.
  CommandBody (*parse)(Args&);
};

// Maps each command word to its parser and to the part of the scenario it belongs in. Built on the
// first call and shared by all later ones.
const std::map<std::string, CommandEntry, std::less<>>& Commands() {
  static const std::map<std::string, CommandEntry, std::less<>> commands = {
      {"seed", {Phase::kSetup, ParseSeed}},
      {"frame", {Phase::kSetup, ParseFrame}},
      {"pref", {Phase::kSetup, ParsePref}},
      {"host", {Phase::kSetup, ParseHost}},
      {"screen", {Phase::kSetup, ParseScreen}},
      {"clock", {Phase::kEither, ParseClock}},
      {"start", {Phase::kStart, ParseNoArgs<cmd::Start>}},
      {"run", {Phase::kRun, ParseRun}},
      {"frames", {Phase::kRun, ParseFrames}},
      {"answer", {Phase::kRun, ParseAnswer}},
      {"call", {Phase::kRun, ParseCall}},
      {"send", {Phase::kRun, ParseSend}},
      {"load", {Phase::kRun, ParseLoad}},
      {"tap", {Phase::kRun, ParseTap}},
      {"drag", {Phase::kRun, ParseDrag}},
      {"hold", {Phase::kRun, ParseHold}},
      {"press", {Phase::kRun, ParsePress}},
      {"move", {Phase::kRun, ParseMove}},
      {"release", {Phase::kRun, ParseRelease}},
      {"key", {Phase::kRun, ParseKey}},
      {"focus", {Phase::kRun, ParseFocus}},
      {"pause", {Phase::kRun, ParsePause}},
      {"kill", {Phase::kRun, ParseNoArgs<cmd::Kill>}},
      {"restart", {Phase::kRun, ParseNoArgs<cmd::Restart>}},
      {"screenshot", {Phase::kRun, ParseScreenshot}},
      {"expect", {Phase::kRun, ParseExpect}},
  };
  return commands;
}

// --- Canonical text ---

std::string QuoteAlways(std::string_view s) {
  // The reverse of the quoted branch in Tokenize: it writes just the escapes that are read there.
  std::string out = "\"";
  for (char c : s) {
    // A real line break would end the command, since ParseScenario splits the text at line breaks
    // before it looks at quotes.
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// A word as it must be written to read back as the same plain string.
std::string Word(std::string_view s) {
  // Each of these characters would end the word or be refused in Tokenize, and an empty word would
  // vanish. A backslash needs no quotes, because it is an ordinary character outside them.
  bool plain = !s.empty() && s.find_first_of(" \t\"#\n") == std::string_view::npos;
  return plain ? std::string(s) : QuoteAlways(s);
}

std::string ValueText(const cmd::Value& v) {
  return v.quoted ? QuoteAlways(v.text) : v.text;
}

std::string ValuesSuffix(const std::vector<cmd::Value>& values) {
  std::string out;
  // Each value brings its own leading space, so an empty list adds nothing to the command.
  for (const cmd::Value& v : values) out += " " + ValueText(v);
  return out;
}

// An object name that would read back as a point is quoted.
std::string TargetText(const cmd::Target& t) {
  if (const cmd::Point* p = std::get_if<cmd::Point>(&t))
    return NumberText(p->x) + "," + NumberText(p->y);
  const std::string& name = std::get<std::string>(t);
  return ParsePoint(name) ? QuoteAlways(name) : Word(name);
}

std::string RgbaText(const cmd::Rgba& c) {
  std::string s = std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
  if (c.hasAlpha) s += "," + std::to_string(c.a);
  return s;
}

std::string FingerText(int finger) {
  return finger == 0 ? "" : " finger " + std::to_string(finger);
}

std::string TwoDigits(int v) {
  // 5 becomes `05`; without the zero, ParseClock would refuse the time for its length.
  return (v < 10 ? "0" : "") + std::to_string(v);
}

// A string argument must not read back as an int or a float.
std::string StringArgWord(std::string_view s) {
  // The string `12` becomes `"12"`, because Args::Arg would read the bare word as an int.
  return LooksLikeInt(s) || s.starts_with(kFloatPrefix) ? QuoteAlways(s) : Word(s);
}

std::string ArgSuffix(const cmd::Arg& arg) {
  struct {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(int v) const { return " " + std::to_string(v); }
    // The prefix keeps the type: 2.0 is written `float:2`, while a bare `2` would read back as an
    // int.
    std::string operator()(float v) const {
      return " " + std::string(kFloatPrefix) + NumberText(v);
    }
    std::string operator()(const std::string& v) const { return " " + StringArgWord(v); }
  } visitor;
  return std::visit(visitor, arg);
}

}  // namespace

std::variant<Scenario, ParseError> ParseScenario(std::string_view text,
                                                 const std::string& fileName) {
  Scenario scenario;
  scenario.file = fileName;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // UTF-8 byte order mark
  bool started = false;
  int lineNumber = 0;
  size_t pos = 0;
  // `<=` lets the empty piece after a final line break, or an empty text, count as a line; it
  // gives no tokens and is skipped.
  while (pos <= text.size()) {
    size_t newline = text.find('\n', pos);
    std::string_view line = text.substr(
        pos, newline == std::string_view::npos ? std::string_view::npos : newline - pos);
    // The last line sets pos one past the size, which ends the loop. For `a\nb`, of size 3, pos
    // goes 0, 2, 4.
    pos = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
    // Counted before blank lines are skipped, so the number matches the line in the file, starting
    // at 1.
    ++lineNumber;
    // Splitting at the line feed leaves the carriage return of a CR LF ending behind.
    if (line.ends_with('\r')) line.remove_suffix(1);
    try {
      std::vector<Token> tokens = Tokenize(line);
      if (tokens.empty()) continue;
      const std::string& word = tokens[0].text;
      auto it = Commands().find(word);
      if (it == Commands().end()) Fail("unknown command " + Quoted(word));
      const CommandEntry& entry = it->second;
      Phase phase = entry.phase;
      // The phase is checked before the arguments are parsed, so a misplaced command gets this
      // reason even when its arguments are wrong as well.
      if (phase == Phase::kSetup && started) Fail("set-up command after start");
      if (phase == Phase::kRun && !started) Fail("command before start");
      if (phase == Phase::kStart && started) Fail("'start' given twice");
      Args args(tokens);
      Command command{lineNumber, entry.parse(args)};
      // `clock` can be placed only once it is parsed, because its form decides. After this block
      // the phase is never kEither, which the choice of list below depends on.
      if (phase == Phase::kEither) {
        phase =
            std::holds_alternative<cmd::ClockAdvance>(command.body) ? Phase::kRun : Phase::kSetup;
        if (phase == Phase::kSetup && started)
          Fail("'clock' with a date is a set-up command (after start: clock +N days or +SECONDS)");
        if (phase == Phase::kRun && !started)
          Fail("'clock +...' is a run command (before start: clock YYYY-MM-DD HH:MM:SS)");
      }
      // `start` is not a set-up command, so it goes to the run list and is always its first entry.
      // A text without `start` also parses and leaves the run list empty.
      if (phase == Phase::kStart) started = true;
      (phase == Phase::kSetup ? scenario.setup : scenario.run).push_back(std::move(command));
    } catch (const LineError& e) {
      // The commands read so far are dropped with the scenario; the caller gets either a whole
      // scenario or one error.
      return ParseError{fileName, lineNumber, e.what()};
    }
  }
  return scenario;
}

std::variant<Scenario, ParseError> LoadScenarioFile(const std::string& path) {
  // stdio rather than streams: reading a directory must fail plainly, not throw.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return ParseError{path, 0, "cannot read file"};
  std::string text;
  char buf[4096];
  size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, file)) > 0) text.append(buf, n);
  // fread returns 0 at the end of the file and on an error alike, so ferror has to tell them
  // apart. It must be asked before fclose, after which the file may not be used.
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return ParseError{path, 0, "cannot read file"};
  return ParseScenario(text, path);
}

// Writes the command in the form its parser reads, without its line number. The visitor has one
// overload per command type, so a new type needs one here before this compiles.
std::string ToString(const Command& command) {
  struct {
    std::string operator()(const cmd::Seed& c) const { return "seed " + std::to_string(c.value); }
    // Only the quotient is stored, so `frame 1/60` comes back as a decimal number and not as a
    // fraction.
    std::string operator()(const cmd::Frame& c) const { return "frame " + NumberText(c.seconds); }
    std::string operator()(const cmd::Pref& c) const { return "pref " + Pref(c.key, c.value); }
    std::string operator()(const cmd::HostAnswer& c) const {
      std::string s = "host answer " + Word(c.call) + " " + Word(c.method) + " " + Word(c.value);
      if (c.delay) s += " after " + NumberText(*c.delay);
      if (c.object) s += " to " + Word(*c.object);
      return s;
    }
    std::string operator()(const cmd::Start&) const { return "start"; }
    std::string operator()(const cmd::Run& c) const { return "run " + NumberText(c.seconds); }
    std::string operator()(const cmd::Frames& c) const {
      return "frames " + std::to_string(c.count);
    }
    std::string operator()(const cmd::Answer& c) const {
      std::string s = "answer " + Word(c.method) + " " + Word(c.value);
      if (c.object) s += " to " + Word(*c.object);
      return s;
    }
    std::string operator()(const cmd::Screen& c) const {
      return "screen " + std::to_string(c.width) + " " + std::to_string(c.height);
    }
    std::string operator()(const cmd::Clock& c) const {
      return "clock " + std::to_string(c.year) + "-" + TwoDigits(c.month) + "-" + TwoDigits(c.day) +
             " " + TwoDigits(c.hour) + ":" + TwoDigits(c.minute) + ":" + TwoDigits(c.second);
    }
    std::string operator()(const cmd::Call& c) const {
      return "call " + Word(c.className) + " " + Word(c.method) + ValuesSuffix(c.args);
    }
    std::string operator()(const cmd::Send& c) const {
      return "send " + Word(c.object) + " " + Word(c.method) + ValuesSuffix(c.args);
    }
    std::string operator()(const cmd::Load& c) const { return "load " + Word(c.scene); }
    std::string operator()(const cmd::ClockAdvance& c) const {
      return "clock +" + NumberText(c.amount) + (c.days ? " days" : "");
    }
    std::string operator()(const cmd::Tap& c) const { return "tap " + TargetText(c.at); }
    std::string operator()(const cmd::Drag& c) const {
      std::string s = "drag " + TargetText(c.from) + " to " + TargetText(c.target);
      if (c.duration) s += " over " + NumberText(*c.duration);
      if (c.hold) s += " hold " + NumberText(*c.hold);
      return s;
    }
    std::string operator()(const cmd::Hold& c) const {
      return "hold " + TargetText(c.at) + " for " + NumberText(c.seconds);
    }
    std::string operator()(const cmd::Press& c) const {
      return "press " + TargetText(c.at) + FingerText(c.finger);
    }
    std::string operator()(const cmd::Move& c) const {
      // The point converts to a Target, so TargetText writes it as X,Y.
      return "move " + TargetText(c.to) + FingerText(c.finger);
    }
    std::string operator()(const cmd::Release& c) const { return "release" + FingerText(c.finger); }
    std::string operator()(const cmd::KeyBack&) const { return "key back"; }
    std::string operator()(const cmd::Key& c) const { return "key " + c.key; }
    std::string operator()(const cmd::Pause& c) const { return c.on ? "pause on" : "pause off"; }
    std::string operator()(const cmd::Kill&) const { return "kill"; }
    std::string operator()(const cmd::Focus& c) const {
      return c.gained ? "focus gained" : "focus lost";
    }
    std::string operator()(const cmd::Restart&) const { return "restart"; }
    std::string operator()(const cmd::Screenshot& c) const { return "screenshot " + Word(c.file); }
    std::string operator()(const cmd::ExpectScene& c) const {
      return "expect scene " + Word(c.name);
    }
    std::string operator()(const cmd::ExpectHost& c) const {
      return "expect host " + Word(c.call) + ArgSuffix(c.arg);
    }
    std::string operator()(const cmd::ExpectNoHost& c) const {
      return "expect no host " + Word(c.call) + ArgSuffix(c.arg);
    }
    std::string operator()(const cmd::ExpectPref& c) const {
      return "expect pref " + Pref(c.key, c.value);
    }
    std::string operator()(const cmd::ExpectNoPref& c) const {
      return "expect no pref " + Word(c.key);
    }
    std::string operator()(const cmd::ExpectLog& c) const { return "expect log " + Word(c.text); }
    std::string operator()(const cmd::ExpectNoLog& c) const {
      return "expect no log " + Word(c.text);
    }
    std::string operator()(const cmd::ExpectActive& c) const {
      return "expect active " + Word(c.object) + (c.active ? " true" : " false");
    }
    std::string operator()(const cmd::ExpectText& c) const {
      return "expect text " + Word(c.object) + " " + Word(c.text);
    }
    std::string operator()(const cmd::ExpectAudio& c) const {
      std::string s = "expect audio " + Word(c.what) + " " + Word(c.clip);
      if (c.object) s += " on " + Word(*c.object);
      return s;
    }
    std::string operator()(const cmd::ExpectNoAudio& c) const {
      return "expect no audio " + Word(c.what) + " " + Word(c.clip);
    }
    std::string operator()(const cmd::ExpectApp& c) const {
      return "expect app " + Word(c.request) + (c.detail ? " " + Word(*c.detail) : "");
    }
    std::string operator()(const cmd::ExpectSaved&) const { return "expect saved"; }
    std::string operator()(const cmd::ExpectLoaded& c) const {
      return "expect loaded " + Word(c.scene);
    }
    std::string operator()(const cmd::ExpectField& c) const {
      std::string s = "expect field ";
      if (c.object) s += Word(*c.object) + " ";
      s += Word(c.className) + " " + Word(c.field) + " ";
      // An unquoted value `within` would read back as the start of the clause.
      bool clash = c.value.text == "within" && !c.value.quoted;
      s += clash ? QuoteAlways(c.value.text) : ValueText(c.value);
      // Here the tolerance is optional rather than 0 by default, so a given `within 0` is written
      // back.
      if (c.within) s += " within " + NumberText(*c.within);
      return s;
    }
    std::string operator()(const cmd::ExpectPixel& c) const {
      std::string s = "expect pixel " + TargetText(c.at) + " " + RgbaText(c.color);
      // 0 is what Tolerance returns without a clause, so leaving it out loses nothing.
      if (c.within) s += " within " + std::to_string(c.within);
      return s;
    }
    std::string operator()(const cmd::ExpectTexel& c) const {
      std::string s = "expect texel " + Word(c.object) + " " + std::to_string(c.x) + "," +
                      std::to_string(c.y) + " " + RgbaText(c.color);
      if (c.within) s += " within " + std::to_string(c.within);
      return s;
    }

    // "TYPE KEY VALUE"
    static std::string Pref(const std::string& key, const cmd::PrefValue& value) {
      // Shared by `pref` and `expect pref`. The type word has to be written because the value
      // alone does not show it: `int k 1` and `string k 1` differ only there.
      if (const int* i = std::get_if<int>(&value))
        return "int " + Word(key) + " " + std::to_string(*i);
      if (const float* f = std::get_if<float>(&value))
        return "float " + Word(key) + " " + NumberText(*f);
      // Word is enough here: after `string`, PrefValue takes `12` as text, so it needs no quotes
      // as it would in a host argument.
      return "string " + Word(key) + " " + Word(std::get<std::string>(value));
    }
  } visitor;
  return std::visit(visitor, command.body);
}

}  // namespace gb::app
