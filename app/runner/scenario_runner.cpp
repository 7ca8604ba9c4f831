#include "app/runner/scenario_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <ostream>

#include "app/runner/host_policy.h"
#include "app/runner/object_lookup.h"
#include "app/runner/trace_formatter.h"
#include "app/runner/ui_text_hook.h"
#include "engine/core/class_info.h"

namespace gb::app {

namespace {

constexpr double kDefaultDragSeconds = 0.3;
constexpr size_t kShownItems = 8;  // of a "seen" list in a failure

MethodArg ToMethodArg(const cmd::Arg& arg) {
  return std::visit([](const auto& v) -> MethodArg { return v; }, arg);
}

std::string FloatText(float v) {
  char buf[32];
  auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  return std::string(buf, end);
}

std::string StoredText(const PreferenceStore::Value& v) {
  switch (v.type) {
    case PreferenceStore::Type::Int:
      return "int " + std::to_string(v.i);
    case PreferenceStore::Type::Float:
      return "float " + FloatText(v.f);
    case PreferenceStore::Type::String:
      return "string " + TraceFormatter::Quote(v.s);
  }
  return "?";
}

bool SameFloat(float a, float b) {
  return std::fabs(a - b) <= 1e-6f * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

// The last `kShownItems` of a list, oldest first, with the number left out.
std::string ShownList(const std::vector<std::string>& items) {
  std::string out;
  size_t first = items.size() > kShownItems ? items.size() - kShownItems : 0;
  if (first > 0) out = std::to_string(first) + " more, ";
  for (size_t i = first; i < items.size(); ++i) {
    if (i > first) out += ", ";
    out += items[i];
  }
  return out;
}

std::string TimeText(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", t);
  return buf;
}

}  // namespace

ScenarioRunner::ScenarioRunner(RunnerConfig config, std::ostream& out)
    : config_(std::move(config)),
      out_(out),
      session_([this](const TraceEvent& e) { OnTrace(e); }) {}

ScenarioRunner::~ScenarioRunner() {
  StopApp();
}

RunResult ScenarioRunner::Play(const Scenario& scenario) {
  scenario_ = &scenario;
  seed_ = config_.seed;
  dt_ = static_cast<float>(config_.frame);
  prefs_.clear();
  policies_ = config_.policies;
  result_ = {};
  calls_.clear();
  logs_.clear();
  callCursor_ = logCursor_ = 0;
  timeBase_ = 0;

  for (const std::vector<Command>* list : {&scenario.setup, &scenario.run}) {
    for (const Command& command : *list) {
      command_ = &command;
      std::visit([this](const auto& c) { Do(c); }, command.body);
    }
  }
  command_ = nullptr;
  if (!config_.screenshot.empty() && engine_ && engine_->running()) {
    std::string error;
    if (!Screenshot(config_.screenshot, &error)) {
      out_ << "gamebox: screenshot " << config_.screenshot << ": " << error << "\n";
      ++result_.failed;
    }
  }
  StopApp();
  scenario_ = nullptr;
  return result_;
}

// ---------------------------------------------------------------- app

void ScenarioRunner::CreateApp() {
  session_.Create({config_.scenes, config_.dataDir, seed_, policies_, config_.adjustModules});
  engine_ = session_.engine();
  host_ = session_.host();
}

void ScenarioRunner::StartApp() {
  engine_->StartApp();
  Frame();
}

void ScenarioRunner::StopApp() {
  session_.Stop();
  engine_ = nullptr;
  host_ = nullptr;
}

double ScenarioRunner::Now() const {
  return timeBase_ + (engine_ ? engine_->time().realtime : 0.0);
}

void ScenarioRunner::OnTrace(const TraceEvent& e) {
  if (muted_) return;
  double t = timeBase_ + e.time;
  if (e.kind == TraceKind::HostCall) calls_.push_back({t, e.name, e.detail, e.value});
  if (e.kind == TraceKind::Log) logs_.push_back({t, e.value});
  Print(TraceFormatter::Line(t, TraceFormatter::EventText(e)));
}

void ScenarioRunner::Frame() {
  session_.Frame(dt_);
}

gb::Gestures ScenarioRunner::Gestures() {
  return gb::Gestures(engine_->input(), [this] { Frame(); });
}

void ScenarioRunner::Frames(long long n) {
  for (long long i = 0; i < n; ++i) Frame();
}

// ---------------------------------------------------------------- output

void ScenarioRunner::Print(const std::string& line) {
  if (!config_.quiet) out_ << line << '\n';
}

void ScenarioRunner::Pass() {
  ++result_.passed;
  Print(TraceFormatter::Ok(scenario_->file + ":" + std::to_string(command_->line),
                           ToString(*command_)));
}

void ScenarioRunner::Fail(const std::string& reason) {
  ++result_.failed;
  out_ << TraceFormatter::Fail(scenario_->file + ":" + std::to_string(command_->line),
                               ToString(*command_), reason)
       << '\n';
}

std::string ScenarioRunner::CallText(const SeenCall& call) const {
  if (call.kind == "int") return call.method + " " + call.value;
  if (call.kind == "string") return call.method + " " + TraceFormatter::Quote(call.value);
  return call.method;
}

// ---------------------------------------------------------------- set-up

void ScenarioRunner::Do(const cmd::Seed& c) {
  seed_ = c.value;
}
void ScenarioRunner::Do(const cmd::Frame& c) {
  dt_ = static_cast<float>(c.seconds);
}
void ScenarioRunner::Do(const cmd::Pref& c) {
  prefs_.push_back(c);
}
void ScenarioRunner::Do(const cmd::HostAnswer& c) {
  policies_.push_back(HostPolicy::FromScenario(c));
}

// ---------------------------------------------------------------- run

void ScenarioRunner::Do(const cmd::Start&) {
  CreateApp();
  engine_->StartApp();
  // The set-up values are in the store before anything of the app runs; they are not part of
  // what the app did, so they stay out of the trace.
  if (!prefs_.empty()) {
    muted_ = true;
    PreferenceStore& store = engine_->prefs();
    for (const cmd::Pref& p : prefs_) {
      std::visit(
          [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int>)
              store.SetInt(p.key, v);
            else if constexpr (std::is_same_v<V, float>)
              store.SetFloat(p.key, v);
            else
              store.SetString(p.key, v);
          },
          p.value);
    }
    store.Save();
    muted_ = false;
  }
  Frame();
}

void ScenarioRunner::Do(const cmd::Run& c) {
  Frames(std::llround(c.seconds / dt_));
}

void ScenarioRunner::Do(const cmd::Frames& c) {
  Frames(c.count);
}

void ScenarioRunner::Do(const cmd::Answer& c) {
  host_->Answer(c.method, c.value, c.object.value_or(""));
}

void ScenarioRunner::Do(const cmd::Call& c) {
  Component* target = engine_->FindComponentByClass(c.className);
  if (!target) {
    Fail(ClassRegistry::Find(c.className) ? "no active component of class " + c.className
                                          : "no class named " + c.className);
    return;
  }
  if (!target->GetClass().FindMethod(c.method)) {
    std::vector<std::string> names = target->GetClass().MethodNames();
    std::string known;
    for (const auto& n : names) known += (known.empty() ? "" : ", ") + n;
    Fail(c.className + " has no method " + c.method +
         (known.empty() ? " (it has none)" : " (it has: " + known + ")"));
    return;
  }
  if (!engine_->InvokeMethod(*target, c.method, ToMethodArg(c.arg))) {
    const MethodInfo* m = target->GetClass().FindMethod(c.method);
    Fail(c.className + "." + c.method + " takes " + ArgKindName(m->arg) + ", not " +
         ArgKindName(KindOf(ToMethodArg(c.arg))));
  }
}

bool ScenarioRunner::ActiveObjectOrFail(const std::string& object, SceneObject*& out) {
  out = engine_->Find(object);
  if (out) return true;
  Fail(ObjectLookup::Find(*engine_, object, true) ? object + " is inactive"
                                                  : "no object " + object);
  return false;
}

void ScenarioRunner::Do(const cmd::Send& c) {
  SceneObject* target = nullptr;
  if (!ActiveObjectOrFail(c.object, target)) return;
  target->SendMessage(c.method, ToMethodArg(c.arg), SendMessageOptions::DontRequireReceiver);
}

std::optional<Vector2> ScenarioRunner::PointOf(const std::string& object) {
  SceneObject* target = nullptr;
  if (!ActiveObjectOrFail(object, target)) return std::nullopt;
  Vector2 point;
  if (!engine_->ScreenPointOf(*target, point)) {
    Fail("no screen point for " + object);
    return std::nullopt;
  }
  return point;
}

void ScenarioRunner::Do(const cmd::Tap& c) {
  std::optional<Vector2> point = PointOf(c.object);
  if (!point) return;
  Gestures().Tap(*point);
}

void ScenarioRunner::Do(const cmd::Drag& c) {
  std::optional<Vector2> from = PointOf(c.object);
  if (!from) return;
  std::optional<Vector2> to;
  if (const cmd::Point* p = std::get_if<cmd::Point>(&c.target)) {
    to = Vector2{p->x, p->y};
  } else {
    to = PointOf(std::get<std::string>(c.target));
  }
  if (!to) return;
  long long moves = std::llround(c.duration.value_or(kDefaultDragSeconds) / dt_);
  Gestures().Drag(*from, *to, moves);
}

void ScenarioRunner::Do(const cmd::KeyBack&) {
  Gestures().Back();
}

void ScenarioRunner::Do(const cmd::Focus& c) {
  engine_->input().Focus(c.gained);
  Frame();
}

void ScenarioRunner::Do(const cmd::Restart&) {
  double now = Now();
  Print(TraceFormatter::Line(now, "restart"));
  engine_->Quit();
  CreateApp();
  timeBase_ = now;
  StartApp();
}

bool ScenarioRunner::Screenshot(const std::string& path, std::string* error,
                                const std::string& shown) {
  if (!session_.Screenshot(path, error)) return false;
  Print(TraceFormatter::Line(Now(), "screenshot " + (shown.empty() ? path : shown)));
  return true;
}

void ScenarioRunner::Do(const cmd::Screenshot& c) {
  // A scenario writes into its data folder only; the trace shows the path as the scenario says it.
  std::filesystem::path file(c.file);
  std::filesystem::path inside = file.lexically_normal();
  if (file.is_absolute() || inside.empty() || *inside.begin() == "..") {
    Fail("the picture must stay inside the data folder (a relative path)");
    return;
  }
  std::string error;
  if (!Screenshot((std::filesystem::path(config_.dataDir) / inside).string(), &error, c.file))
    Fail("screenshot " + c.file + ": " + error);
}

// ---------------------------------------------------------------- expectations

void ScenarioRunner::Do(const cmd::ExpectScene& c) {
  SceneInfo scene = engine_->activeScene();
  std::string seen = scene.IsValid() ? "active scene is " + TraceFormatter::Quote(scene.name)
                                     : std::string("no active scene");
  if (engine_->sceneLoadPending()) seen += " (a load is pending)";
  Check(scene.name == c.name, seen);
}

namespace {

bool ArgMatches(const cmd::Arg& expected, const std::string& kind, const std::string& value) {
  struct {
    const std::string& kind;
    const std::string& value;
    bool operator()(std::monostate) const { return true; }
    bool operator()(int v) const { return kind == "int" && value == std::to_string(v); }
    bool operator()(float) const { return false; }  // host calls carry no floats
    bool operator()(const std::string& v) const { return kind == "string" && value == v; }
  } match{kind, value};
  return std::visit(match, expected);
}

}  // namespace

void ScenarioRunner::Do(const cmd::ExpectHost& c) {
  for (size_t i = callCursor_; i < calls_.size(); ++i) {
    if (calls_[i].method == c.call && ArgMatches(c.arg, calls_[i].kind, calls_[i].value)) {
      callCursor_ = i + 1;
      Pass();
      return;
    }
  }
  std::vector<std::string> seen;
  for (size_t i = callCursor_; i < calls_.size(); ++i) seen.push_back(CallText(calls_[i]));
  Fail(seen.empty() ? "not called (no calls since the last match)"
                    : "not called (calls since: " + ShownList(seen) + ")");
}

void ScenarioRunner::Do(const cmd::ExpectNoHost& c) {
  for (size_t i = callCursor_; i < calls_.size(); ++i) {
    if (calls_[i].method == c.call && ArgMatches(c.arg, calls_[i].kind, calls_[i].value)) {
      Fail("called at " + TimeText(calls_[i].time) + ": " + CallText(calls_[i]));
      return;
    }
  }
  Pass();
}

void ScenarioRunner::Do(const cmd::ExpectPref& c) {
  std::optional<PreferenceStore::Value> stored = engine_->prefs().Get(c.key);
  if (!stored) {
    Fail("not stored");
    return;
  }
  bool held = std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, int>)
          return stored->type == PreferenceStore::Type::Int && stored->i == v;
        else if constexpr (std::is_same_v<V, float>)
          return stored->type == PreferenceStore::Type::Float && SameFloat(stored->f, v);
        else
          return stored->type == PreferenceStore::Type::String && stored->s == v;
      },
      c.value);
  Check(held, "stored: " + StoredText(*stored));
}

void ScenarioRunner::Do(const cmd::ExpectNoPref& c) {
  std::optional<PreferenceStore::Value> stored = engine_->prefs().Get(c.key);
  Check(!stored, stored ? "stored: " + StoredText(*stored) : "");
}

void ScenarioRunner::Do(const cmd::ExpectLog& c) {
  for (size_t i = logCursor_; i < logs_.size(); ++i) {
    if (logs_[i].text.find(c.text) != std::string::npos) {
      logCursor_ = i + 1;
      Pass();
      return;
    }
  }
  std::vector<std::string> seen;
  for (size_t i = logCursor_; i < logs_.size(); ++i)
    seen.push_back(TraceFormatter::Quote(logs_[i].text));
  Fail(seen.empty() ? "not logged (no lines since the last match)"
                    : "not logged (lines since: " + ShownList(seen) + ")");
}

void ScenarioRunner::Do(const cmd::ExpectNoLog& c) {
  for (size_t i = logCursor_; i < logs_.size(); ++i) {
    if (logs_[i].text.find(c.text) != std::string::npos) {
      Fail("logged at " + TimeText(logs_[i].time) + ": " + TraceFormatter::Quote(logs_[i].text));
      return;
    }
  }
  Pass();
}

void ScenarioRunner::Do(const cmd::ExpectActive& c) {
  SceneObject* object = ObjectLookup::Find(*engine_, c.object, true);
  bool active = object && object->activeInHierarchy();
  std::string seen;
  if (!object)
    seen = "no such object";
  else if (active)
    seen = "active";
  else if (object->activeSelf())
    seen = "inactive (a parent is inactive)";
  else
    seen = "inactive";
  Check(active == c.active, seen);
}

void ScenarioRunner::Do(const cmd::ExpectText& c) {
  SceneObject* object = ObjectLookup::Find(*engine_, c.object, true);
  if (!object) {
    Fail("no object " + c.object);
    return;
  }
  Component* component = object->GetComponent("Text");
  std::optional<std::string> text;
  if (component) text = UiTextHook::Read(*component);
  if (!text) {
    Fail("no text component");
    return;
  }
  Check(*text == c.text, "text is " + TraceFormatter::Quote(*text));
}

}  // namespace gb::app
