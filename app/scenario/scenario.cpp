#include "app/scenario/scenario.h"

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

std::string ParseError::ToString() const {
  return file + ":" + std::to_string(line) + ": " + reason;
}

namespace {

// The reason a line is malformed; caught once per line and turned into a ParseError.
struct LineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& reason) {
  throw LineError(reason);
}

std::string Quoted(std::string_view s) {
  return "'" + std::string(s) + "'";
}

// --- Words ---

struct Token {
  std::string text;
  bool quoted = false;
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool EndsWord(std::string_view line, size_t i) {
  return i >= line.size() || IsBlank(line[i]) || line[i] == '#';
}

std::vector<Token> Tokenize(std::string_view line) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (EndsWord(line, i)) break;
    Token token;
    if (line[i] == '"') {
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size()) {
          c = line[i++];
          if (c != '"' && c != '\\') Fail("unknown escape '\\" + std::string(1, c) + "'");
        } else if (c == '\\') {
          break;  // a backslash cannot end the line inside quotes
        }
        token.text += c;
      }
      if (!closed) Fail("unterminated quote");
      if (!EndsWord(line, i)) Fail("text after closing quote");
    } else {
      while (!EndsWord(line, i)) {
        if (line[i] == '"') Fail("unexpected quote after " + Quoted(token.text));
        token.text += line[i++];
      }
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

// --- Numbers ---

enum class NumberStatus { kOk, kBad, kRange };

template <class T>
NumberStatus ParseNumber(std::string_view s, T& out) {
  if (s.empty()) return NumberStatus::kBad;
  T value{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec == std::errc::result_out_of_range) return NumberStatus::kRange;
  if (ec != std::errc() || end != s.data() + s.size()) return NumberStatus::kBad;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return NumberStatus::kBad;  // inf, nan
  }
  out = value;
  return NumberStatus::kOk;
}

// An unquoted argument of this form is an int, not a string.
bool LooksLikeInt(std::string_view s) {
  if (!s.empty() && s[0] == '-') s.remove_prefix(1);
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

constexpr std::string_view kFloatPrefix = "float:";

// Shortest text that reads back to the same value.
template <class T>
std::string NumberText(T v) {
  char buf[64];
  auto result = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, result.ptr);
}

// --- The arguments of one line ---

class Args {
 public:
  explicit Args(const std::vector<Token>& tokens) : tokens_(tokens), name_(tokens[0].text) {}

  const std::string& Name() const { return name_; }
  bool Done() const { return pos_ >= tokens_.size(); }
  size_t Left() const { return tokens_.size() - pos_; }

  // Checks that at least n arguments are left; `usage` names them for the error.
  void Need(size_t n, std::string_view usage) const {
    if (Left() < n) Fail(Quoted(name_) + " needs " + std::string(usage));
  }
  const Token& Next() {
    Need(1, "more arguments");
    return tokens_[pos_++];
  }
  const std::string& Word() { return Next().text; }

  // Takes the sub-word of a multi-word command (`pref int`, `expect no host`) and returns its
  // index in `words`; `choices` lists them for the error.
  template <size_t N>
  size_t Choose(const std::array<std::string_view, N>& words, std::string_view choices) {
    Need(1, choices);
    const std::string& word = Word();
    for (size_t i = 0; i < N; ++i) {
      if (word == words[i]) {
        name_ += " " + word;
        return i;
      }
    }
    Fail(Quoted(name_) + " takes " + std::string(choices));
  }

  void Finish() const {
    if (!Done()) Fail("unexpected argument " + Quoted(tokens_[pos_].text));
  }

  // Trailing `keyword value` clauses in any order, each at most once.
  template <size_t N>
  std::array<const Token*, N> Clauses(const std::array<std::string_view, N>& keywords,
                                      const std::array<std::string_view, N>& usages) {
    std::array<const Token*, N> values{};
    while (!Done()) {
      const std::string& word = Word();
      size_t i = 0;
      while (i < N && word != keywords[i]) ++i;
      if (i == N) Fail("unexpected argument " + Quoted(word));
      if (values[i]) Fail(Quoted(name_) + ": " + Quoted(word) + " given twice");
      if (Done()) Fail(Quoted(name_) + ": " + Quoted(word) + " needs " + std::string(usages[i]));
      values[i] = &Next();
    }
    return values;
  }

  [[noreturn]] void Bad(const Token& t, std::string_view what) const {
    Fail(Quoted(name_) + ": " + Quoted(t.text) + " " + std::string(what));
  }

  template <class T>
  T Number(const Token& t, std::string_view kind) const {
    T value{};
    switch (ParseNumber(t.text, value)) {
      case NumberStatus::kOk:
        return value;
      case NumberStatus::kRange:
        Bad(t, "is out of range");
      case NumberStatus::kBad:
        break;
    }
    Bad(t, std::string("is not ") + std::string(kind));
  }
  int Int(const Token& t) const { return Number<int>(t, "an integer"); }
  float Float(const Token& t) const { return Number<float>(t, "a number"); }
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
  cmd::Arg OptionalArg() {
    cmd::Arg arg;
    if (!Done()) arg = Arg(Next());
    Finish();
    return arg;
  }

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
  const std::vector<Token>& tokens_;
  size_t pos_ = 1;
  std::string name_;
};

constexpr std::array<std::string_view, 3> kPrefTypes = {"int", "float", "string"};
constexpr std::string_view kPrefTypeChoices = "int, float or string";

// --- One parser per command word ---

CommandBody ParseSeed(Args& a) {
  a.Need(1, "N");
  cmd::Seed seed{a.Number<std::uint64_t>(a.Next(), "an unsigned integer")};
  a.Finish();
  return seed;
}

CommandBody ParseFrame(Args& a) {
  a.Need(1, "DT");
  const Token& t = a.Next();
  double seconds = 0;
  if (size_t slash = t.text.find('/'); slash != std::string::npos) {
    double num = 0;
    double den = 0;
    if (ParseNumber(std::string_view(t.text).substr(0, slash), num) != NumberStatus::kOk ||
        ParseNumber(std::string_view(t.text).substr(slash + 1), den) != NumberStatus::kOk) {
      a.Bad(t, "is not a number");
    }
    if (den == 0) a.Bad(t, "divides by zero");
    seconds = num / den;
    if (!std::isfinite(seconds)) a.Bad(t, "is out of range");
  } else {
    seconds = a.Number<double>(t, "a number");
  }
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
  a.Choose(std::array<std::string_view, 1>{"answer"}, "answer");
  a.Need(3, "CALL METHOD VALUE");
  cmd::HostAnswer answer;
  answer.call = a.Word();
  answer.method = a.Word();
  answer.value = a.Word();
  auto [after, to] = a.Clauses<2>({"after", "to"}, {"SECONDS", "OBJECT"});
  if (after) answer.delay = a.Seconds(*after);
  if (to) answer.object = to->text;
  return answer;
}

template <class T>
CommandBody ParseNoArgs(Args& a) {
  a.Finish();
  return T{};
}

CommandBody ParseRun(Args& a) {
  a.Need(1, "SECONDS");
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

CommandBody ParseCall(Args& a) {
  a.Need(2, "CLASS METHOD");
  cmd::Call call;
  call.className = a.Word();
  call.method = a.Word();
  call.arg = a.OptionalArg();
  return call;
}

CommandBody ParseSend(Args& a) {
  a.Need(2, "OBJECT METHOD");
  cmd::Send send;
  send.object = a.Word();
  send.method = a.Word();
  send.arg = a.OptionalArg();
  return send;
}

CommandBody ParseTap(Args& a) {
  a.Need(1, "OBJECT");
  cmd::Tap tap{a.Word()};
  a.Finish();
  return tap;
}

// "X,Y" with two numbers; anything else is not a point.
std::optional<cmd::Point> ParsePoint(std::string_view s) {
  size_t comma = s.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  cmd::Point p;
  if (ParseNumber(s.substr(0, comma), p.x) != NumberStatus::kOk ||
      ParseNumber(s.substr(comma + 1), p.y) != NumberStatus::kOk) {
    return std::nullopt;
  }
  return p;
}

CommandBody ParseDrag(Args& a) {
  a.Need(3, "OBJECT to TARGET");
  cmd::Drag drag;
  drag.object = a.Word();
  const Token& to = a.Next();
  if (to.text != "to") a.Bad(to, "should be 'to'");
  const Token& target = a.Next();
  std::optional<cmd::Point> point;
  if (!target.quoted) point = ParsePoint(target.text);
  if (point) {
    drag.target = *point;
  } else {
    drag.target = target.text;
  }
  auto [over] = a.Clauses<1>({"over"}, {"SECONDS"});
  if (over) drag.duration = a.Seconds(*over);
  return drag;
}

CommandBody ParseKey(Args& a) {
  a.Choose(std::array<std::string_view, 1>{"back"}, "back");
  a.Finish();
  return cmd::KeyBack{};
}

CommandBody ParseFocus(Args& a) {
  size_t which = a.Choose(std::array<std::string_view, 2>{"lost", "gained"}, "lost or gained");
  a.Finish();
  return cmd::Focus{which == 1};
}

CommandBody ParseScreenshot(Args& a) {
  a.Need(1, "FILE");
  cmd::Screenshot shot{a.Word()};
  a.Finish();
  return shot;
}

CommandBody ParseExpectNo(Args& a) {
  switch (a.Choose(std::array<std::string_view, 3>{"host", "pref", "log"}, "host, pref or log")) {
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
    default: {
      a.Need(1, "TEXT");
      cmd::ExpectNoLog e{a.Word()};
      a.Finish();
      return e;
    }
  }
}

CommandBody ParseExpect(Args& a) {
  constexpr std::array<std::string_view, 7> kWhat = {"scene", "host",   "no",  "pref",
                                                     "log",   "active", "text"};
  switch (a.Choose(kWhat, "scene, host, no, pref, log, active or text")) {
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
      if (value != "true" && value != "false") Fail(Quoted(a.Name()) + " takes true or false");
      e.active = value == "true";
      a.Finish();
      return e;
    }
    default: {
      a.Need(2, "OBJECT TEXT");
      cmd::ExpectText e;
      e.object = a.Word();
      e.text = a.Word();
      a.Finish();
      return e;
    }
  }
}

enum class Phase { kSetup, kStart, kRun };

struct CommandEntry {
  Phase phase;
  CommandBody (*parse)(Args&);
};

const std::map<std::string, CommandEntry, std::less<>>& Commands() {
  static const std::map<std::string, CommandEntry, std::less<>> commands = {
      {"seed", {Phase::kSetup, ParseSeed}},
      {"frame", {Phase::kSetup, ParseFrame}},
      {"pref", {Phase::kSetup, ParsePref}},
      {"host", {Phase::kSetup, ParseHost}},
      {"start", {Phase::kStart, ParseNoArgs<cmd::Start>}},
      {"run", {Phase::kRun, ParseRun}},
      {"frames", {Phase::kRun, ParseFrames}},
      {"answer", {Phase::kRun, ParseAnswer}},
      {"call", {Phase::kRun, ParseCall}},
      {"send", {Phase::kRun, ParseSend}},
      {"tap", {Phase::kRun, ParseTap}},
      {"drag", {Phase::kRun, ParseDrag}},
      {"key", {Phase::kRun, ParseKey}},
      {"focus", {Phase::kRun, ParseFocus}},
      {"restart", {Phase::kRun, ParseNoArgs<cmd::Restart>}},
      {"screenshot", {Phase::kRun, ParseScreenshot}},
      {"expect", {Phase::kRun, ParseExpect}},
  };
  return commands;
}

// --- Canonical text ---

std::string QuoteAlways(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// A word as it must be written to read back as the same plain string.
std::string Word(std::string_view s) {
  bool plain = !s.empty() && s.find_first_of(" \t\"#") == std::string_view::npos;
  return plain ? std::string(s) : QuoteAlways(s);
}

// A string argument must not read back as an int or a float.
std::string StringArgWord(std::string_view s) {
  return LooksLikeInt(s) || s.starts_with(kFloatPrefix) ? QuoteAlways(s) : Word(s);
}

std::string ArgSuffix(const cmd::Arg& arg) {
  struct {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(int v) const { return " " + std::to_string(v); }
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
  while (pos <= text.size()) {
    size_t newline = text.find('\n', pos);
    std::string_view line = text.substr(
        pos, newline == std::string_view::npos ? std::string_view::npos : newline - pos);
    pos = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    try {
      std::vector<Token> tokens = Tokenize(line);
      if (tokens.empty()) continue;
      const std::string& word = tokens[0].text;
      auto it = Commands().find(word);
      if (it == Commands().end()) Fail("unknown command " + Quoted(word));
      const CommandEntry& entry = it->second;
      if (entry.phase == Phase::kSetup && started) Fail("set-up command after start");
      if (entry.phase == Phase::kRun && !started) Fail("command before start");
      if (entry.phase == Phase::kStart && started) Fail("'start' given twice");
      Args args(tokens);
      Command command{lineNumber, entry.parse(args)};
      if (entry.phase == Phase::kStart) started = true;
      (entry.phase == Phase::kSetup ? scenario.setup : scenario.run).push_back(std::move(command));
    } catch (const LineError& e) {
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
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return ParseError{path, 0, "cannot read file"};
  return ParseScenario(text, path);
}

std::string ToString(const Command& command) {
  struct {
    std::string operator()(const cmd::Seed& c) const { return "seed " + std::to_string(c.value); }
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
    std::string operator()(const cmd::Call& c) const {
      return "call " + Word(c.className) + " " + Word(c.method) + ArgSuffix(c.arg);
    }
    std::string operator()(const cmd::Send& c) const {
      return "send " + Word(c.object) + " " + Word(c.method) + ArgSuffix(c.arg);
    }
    std::string operator()(const cmd::Tap& c) const { return "tap " + Word(c.object); }
    std::string operator()(const cmd::Drag& c) const {
      std::string s = "drag " + Word(c.object) + " to ";
      if (const cmd::Point* p = std::get_if<cmd::Point>(&c.target)) {
        s += NumberText(p->x) + "," + NumberText(p->y);
      } else {
        const std::string& name = std::get<std::string>(c.target);
        s += ParsePoint(name) ? QuoteAlways(name) : Word(name);
      }
      if (c.duration) s += " over " + NumberText(*c.duration);
      return s;
    }
    std::string operator()(const cmd::KeyBack&) const { return "key back"; }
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

    // "TYPE KEY VALUE"
    static std::string Pref(const std::string& key, const cmd::PrefValue& value) {
      if (const int* i = std::get_if<int>(&value))
        return "int " + Word(key) + " " + std::to_string(*i);
      if (const float* f = std::get_if<float>(&value))
        return "float " + Word(key) + " " + NumberText(*f);
      return "string " + Word(key) + " " + Word(std::get<std::string>(value));
    }
  } visitor;
  return std::visit(visitor, command.body);
}

}  // namespace gb::app
