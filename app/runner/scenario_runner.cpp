/*
 * Plays one parsed scenario against an app session and counts the expectations that held and
 * failed. Play sends the set-up commands and then the run commands through Dispatch to the Do
 * overload for their type, which changes a setting, drives the engine or checks something.
 * Meanwhile the session reports what the app does to OnTrace, which puts scenario time on each
 * event, files it by kind and prints it. The event expectations search those lists from a cursor
 * that moves past each match, so expectations of one kind follow the order of events, while
 * different kinds do not affect each other.
 */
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
#include "app/scenario/numbers.h"
#include "engine/core/class_info.h"
#include "engine/core/screen.h"
#include "engine/math/rect.h"
#include "engine/render/render_texture.h"
#include "engine/render/software_renderer.h"
#include "engine/render/texture.h"

namespace gb::app {

namespace {

// Used when a drag gives no duration; at a frame of 0.1 s it makes 3 moves.
constexpr double kDefaultDragSeconds = 0.3;
constexpr size_t kShownItems = 8;  // of a "seen" list in a failure

// to_chars writes the shortest text that reads back as the same float, so 0.1f shows as 0.1. It
// adds no terminating zero, hence the string is built from the two ends.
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

// The tolerance is 1e-6 up to a size of 1 and grows with the larger value above it: around 1000 a
// difference of about 0.001 still counts as equal.
bool SameFloat(float a, float b) {
  return std::fabs(a - b) <= 1e-6f * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

// The last `kShownItems` of a list, oldest first, with the number left out.
std::string ShownList(const std::vector<std::string>& items) {
  std::string out;
  // With 11 items `first` is 3, so the text is "3 more, " and then items 3 to 10. An empty list
  // gives an empty text.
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

// The callback captures `this`, so a runner has to stay at the same address while its session can
// report events.
ScenarioRunner::ScenarioRunner(RunnerConfig config, std::ostream& out)
    : config_(std::move(config)),
      out_(out),
      session_([this](const TraceEvent& e) { OnTrace(e); }) {}

// Stops the app while the lists that OnTrace writes to still exist.
ScenarioRunner::~ScenarioRunner() {
  StopApp();
}

// Resets everything a former scenario left behind, so one runner can play several in turn.
// `scenario` must outlive the call only: the pointer to it is dropped at the end.
RunResult ScenarioRunner::Play(const Scenario& scenario) {
  scenario_ = &scenario;
  seed_ = config_.seed;
  dt_ = static_cast<float>(config_.frame);
  prefs_.clear();
  // The policies of the configuration come first; `Do(cmd::HostAnswer)` appends those of the
  // scenario after them.
  policies_ = config_.policies;
  result_ = {};
  calls_.clear();
  logs_.clear();
  callCursor_ = logCursor_ = 0;
  audio_ = app_ = saves_ = loads_ = Seen{};
  timeBase_ = 0;
  screenWidth_ = screenHeight_ = 0;
  clockStart_ = AppClock::DefaultStart();
  fingers_.clear();
  killedAt_ = 0;

  for (const std::vector<Command>* list : {&scenario.setup, &scenario.run}) {
    for (const Command& command : *list) {
      // Pass and Fail take the line number and the text of the command from here, so they work
      // only while a command is being played.
      command_ = &command;
      std::visit([this](const auto& c) { Dispatch(c); }, command.body);
    }
  }
  command_ = nullptr;
  // An app that is not running at the end gives no picture, and that is no failure. command_ is
  // null by now, so an error is printed and counted here and not through Fail.
  if (!config_.screenshot.empty() && engine_ && engine_->running()) {
    std::string error;
    if (!Screenshot(config_.screenshot, &error)) {
      out_ << "gamebox: screenshot " << config_.screenshot << ": " << error << "\n";
      ++result_.failed;
    }
  }
  // Must come before StopApp: without an engine Now() is timeBase_ alone, and the time since the
  // last restart would be missing from the result.
  result_.gameSeconds = Now();
  StopApp();
  scenario_ = nullptr;
  return result_;
}

// ---------------------------------------------------------------- app

namespace {

template <class C, class... Of>
constexpr bool kIsOneOf = (std::is_same_v<C, Of> || ...);

// Set-up lines, `restart`, the clock, and the expectations that read only what the trace saw.
template <class C>
constexpr bool kWorksWithoutApp =
    kIsOneOf<C, cmd::Seed, cmd::Frame, cmd::Pref, cmd::HostAnswer, cmd::Screen, cmd::Clock,
             cmd::Start, cmd::Restart, cmd::ClockAdvance, cmd::ExpectHost, cmd::ExpectNoHost,
             cmd::ExpectLog, cmd::ExpectNoLog, cmd::ExpectAudio, cmd::ExpectNoAudio, cmd::ExpectApp,
             cmd::ExpectSaved, cmd::ExpectLoaded>;

}  // namespace

template <class C>
void ScenarioRunner::Dispatch(const C& c) {
  // Decided for each command type at compile time. killedAt_ is the line of the `kill`, and 0
  // means that there was none, which works because lines count from 1. After a kill a refused
  // command counts as a failure even when it is an action such as a tap, so a scenario cannot pass
  // by having its steps skipped.
  if constexpr (!kWorksWithoutApp<C>) {
    if (killedAt_) {
      Fail("the app is not running (killed at line " + std::to_string(killedAt_) + ")");
      return;
    }
  }
  Do(c);
}

// Builds an app from the settings as they stand now, for `start` and again for `restart`. The
// engine and the host belong to the session, so both pointers are fetched anew after each Create.
// Clearing killedAt_ lets the commands that need an app through again, and no finger stays down
// from the former app.
void ScenarioRunner::CreateApp() {
  AppSession::Config config{config_.scenes, config_.dataDir, seed_, policies_,
                            config_.adjustModules};
  config.temporaryData = config_.temporaryData;
  // Width 0 means that the scenario set no screen; the defaults of the session's configuration
  // then stay.
  if (screenWidth_ > 0) {
    config.screenWidth = screenWidth_;
    config.screenHeight = screenHeight_;
  }
  config.clockStart = clockStart_;
  session_.Create(config);
  engine_ = session_.engine();
  host_ = session_.host();
  killedAt_ = 0;
  fingers_.clear();
}

// Used by `restart`. `start` takes the same two steps itself, because it has to write the set-up
// preferences between them.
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
  // The engine's time covers the current app only, and timeBase_ holds the time at which it was
  // restarted. With a restart at 2.5 s and 0.5 s of the new app, this gives 3.0.
  return timeBase_ + (engine_ ? engine_->time().realtime : 0.0);
}

void ScenarioRunner::OnTrace(const TraceEvent& e) {
  // A muted event is neither printed nor recorded, so no expectation can match it.
  if (muted_) return;
  double t = timeBase_ + e.time;
  // For a host call `detail` carries the kind of the argument, "int" or "string", which CallText
  // and ArgMatches compare. Recording does not depend on --quiet; only Print does.
  if (e.kind == TraceKind::HostCall) calls_.push_back({t, e.name, e.detail, e.value});
  if (e.kind == TraceKind::Log) logs_.push_back({t, e.value});
  if (e.kind == TraceKind::Audio) audio_.events.push_back({t, e.name, e.value, e.detail});
  if (e.kind == TraceKind::App) app_.events.push_back({t, e.name, e.value, ""});
  if (e.kind == TraceKind::StoreSaved) saves_.events.push_back({t, "", "", ""});
  if (e.kind == TraceKind::Scene) loads_.events.push_back({t, e.name, "", ""});
  Print(TraceFormatter::Line(t, TraceFormatter::EventText(e)));
}

void ScenarioRunner::Frame() {
  // Time moves by the scenario's fixed step and not by the wall clock, so the same frames give the
  // same times however fast the machine is.
  session_.Frame(dt_);
}

// A gesture advances the app through Frame, so it takes game time and uses the scenario's step.
// The object is made for each use because `restart` replaces the engine.
gb::Gestures ScenarioRunner::Gestures() {
  return gb::Gestures(engine_->input(), [this] { Frame(); });
}

// A count of zero plays nothing, as when `run` rounds a very short time down.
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

// Writes to out_ directly and not through Print, so that failures show in quiet mode too.
void ScenarioRunner::Fail(const std::string& reason) {
  ++result_.failed;
  out_ << TraceFormatter::Fail(scenario_->file + ":" + std::to_string(command_->line),
                               ToString(*command_), reason)
       << '\n';
}

std::string ScenarioRunner::CallText(const SeenCall& call) const {
  if (call.kind == "int") return call.method + " " + call.value;
  if (call.kind == "string") return call.method + " " + TraceFormatter::Quote(call.value);
  // A call without an argument of these two kinds shows as its method name alone.
  return call.method;
}

// ---------------------------------------------------------------- set-up

void ScenarioRunner::Do(const cmd::Seed& c) {
  // Like the screen, the clock and the host answers, the seed only takes effect when CreateApp
  // next reads it.
  seed_ = c.value;
}
void ScenarioRunner::Do(const cmd::Frame& c) {
  // Read by each later Frame, so it also sets how many frames a following `run` makes.
  dt_ = static_cast<float>(c.seconds);
}
void ScenarioRunner::Do(const cmd::Pref& c) {
  // No store exists before `start`, so the values wait here in the order written; for a key given
  // twice the later value is written last.
  prefs_.push_back(c);
}
void ScenarioRunner::Do(const cmd::HostAnswer& c) {
  policies_.push_back(HostPolicy::FromScenario(c));
}
void ScenarioRunner::Do(const cmd::Screen& c) {
  screenWidth_ = c.width;
  screenHeight_ = c.height;
}
void ScenarioRunner::Do(const cmd::Clock& c) {
  // The parts must form a real date and time by the time they get here.
  clockStart_ = *DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second);
}

// ---------------------------------------------------------------- run

void ScenarioRunner::Do(const cmd::Start&) {
  CreateApp();
  engine_->StartApp();
  // The set-up values are in the store before anything of the app runs; they are not part of
  // what the app did, so they stay out of the trace.
  if (!prefs_.empty()) {
    // Without this the Save below would be recorded, and an `expect saved` could match it although
    // the app itself had saved nothing.
    muted_ = true;
    PreferenceStore& store = engine_->prefs();
    for (const cmd::Pref& p : prefs_) {
      std::visit(
          [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // The type of the written value chooses the setter. It matters later, since `expect
            // pref` compares the stored type as well as the value.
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
  // Rounds to whole frames: 2.1 s at a frame of 0.1 s plays 21, and 0.04 s plays none.
  Frames(std::llround(c.seconds / dt_));
}

void ScenarioRunner::Do(const cmd::Frames& c) {
  Frames(c.count);
}

void ScenarioRunner::Do(const cmd::Answer& c) {
  host_->Answer(c.method, c.value, c.object.value_or(""));
}

namespace {

// What a written argument reads as by itself: `12` an int, `0.5` or `float:0.5` a float,
// `true`/`false` a bool, `@path` an object, anything else (and every quoted word) a string.
ArgKind NaturalKind(const cmd::Value& v) {
  if (v.quoted) return ArgKind::String;
  // Has to come before the float test, because `12` would read as a float as well.
  if (LooksLikeInt(v.text)) return ArgKind::Int;
  float f = 0;
  if (v.text.starts_with(kFloatPrefix) || ReadNumber(v.text, f)) return ArgKind::Float;
  if (v.text == "true" || v.text == "false") return ArgKind::Bool;
  if (v.text.starts_with('@')) return ArgKind::Object;
  return ArgKind::String;
}

float FloatOf(const cmd::Value& v) {
  std::string_view s = v.text;
  // Takes `12`, `0.5` and `float:0.5` alike, so a whole number can be written where a float is
  // wanted.
  if (s.starts_with(kFloatPrefix)) s.remove_prefix(kFloatPrefix.size());
  float f = 0;
  ReadNumber(s, f);
  return f;
}

// Whether the object path `path` ("A/B/C") ends with `query` ("B/C"; "/A/B/C": the whole path).
bool PathEndsWith(std::string_view path, std::string_view query) {
  bool anchored = query.starts_with('/');
  if (anchored) query.remove_prefix(1);
  if (query.empty() || path.size() < query.size() || !path.ends_with(query)) return false;
  if (path.size() == query.size()) return true;
  // The match must begin at a slash: "Button" fits "Canvas/Button", but not "Canvas/BigButton",
  // where the character before it is 'g'. An anchored query that is shorter than the path never
  // fits, so "/B/C" does not find "A/B/C".
  return !anchored && path[path.size() - query.size() - 1] == '/';
}

}  // namespace

// `camera` is a reserved word for the main camera, so an object of that name cannot be reached by
// it. The result is null when nothing is found; the callers turn that into a failure.
SceneObject* ScenarioRunner::Lookup(const std::string& object, bool includeInactive) const {
  if (object == "camera") return engine_->mainCameraObject();
  return includeInactive ? ObjectLookup::Find(*engine_, object, true) : engine_->Find(object);
}

// Turns the written arguments into those the method declares. An empty result means that Fail was
// already called once, so the callers just return; a second Fail would count the command twice.
std::optional<MethodArgs> ScenarioRunner::MethodArgsOrFail(const MethodInfo* method,
                                                           const std::string& who,
                                                           const std::vector<cmd::Value>& values) {
  auto fail = [&]() -> std::optional<MethodArgs> {
    std::string given;
    for (const cmd::Value& v : values)
      given += (given.empty() ? "" : ", ") + std::string(ArgKindName(NaturalKind(v)));
    Fail(who + " takes " + method->Signature() + ", not " + (given.empty() ? "nothing" : given));
    return std::nullopt;
  };
  // The counts must agree exactly before the loop, which uses one index for both lists.
  if (values.size() != method->params.size()) return fail();
  MethodArgs args;
  for (size_t i = 0; i < values.size(); ++i) {
    const cmd::Value& v = values[i];
    ArgKind natural = NaturalKind(v);
    switch (method->params[i]) {
      case ArgKind::Int:
        if (natural != ArgKind::Int) return fail();
        args.emplace_back(std::stoi(v.text));
        break;
      case ArgKind::Float:
        // A whole number also fits a float parameter, but 0.5 does not fit an int one.
        if (natural != ArgKind::Int && natural != ArgKind::Float) return fail();
        args.emplace_back(FloatOf(v));
        break;
      case ArgKind::Bool:
        if (natural != ArgKind::Bool) return fail();
        args.emplace_back(v.text == "true");
        break;
      case ArgKind::String:
        // A text parameter takes all but an object: `12` arrives as "12" and `true` as "true".
        if (natural == ArgKind::Object) return fail();
        // A float written as float:X reaches a text parameter as its number, as before.
        args.emplace_back(natural == ArgKind::Float && v.text.starts_with(kFloatPrefix)
                              ? MethodArgToString(FloatOf(v))
                              : v.text);
        break;
      case ArgKind::Object: {
        if (natural != ArgKind::Object) return fail();
        // Drops the leading '@'. Inactive objects are accepted, as a method may well be given one
        // to switch on.
        std::string path = v.text.substr(1);
        SceneObject* o = Lookup(path, true);
        if (!o) {
          Fail(path == "camera" ? "no main camera" : "no object " + path);
          return std::nullopt;
        }
        args.emplace_back(Ref<SceneObject>(o));
        break;
      }
      case ArgKind::None:
        return fail();
    }
  }
  return args;
}

void ScenarioRunner::Do(const cmd::Call& c) {
  Component* target = engine_->FindComponentByClass(c.className);
  if (!target) {
    // Tells a class that exists but has no active component from a class name that is unknown,
    // which is more likely a slip in the scenario.
    Fail(ClassRegistry::Find(c.className) ? "no active component of class " + c.className
                                          : "no class named " + c.className);
    return;
  }
  const MethodInfo* method = target->GetClass().FindMethod(c.method);
  if (!method) {
    std::vector<std::string> names = target->GetClass().MethodNames();
    std::string known;
    for (const auto& n : names) known += (known.empty() ? "" : ", ") + n;
    Fail(c.className + " has no method " + c.method +
         (known.empty() ? " (it has none)" : " (it has: " + known + ")"));
    return;
  }
  std::optional<MethodArgs> args = MethodArgsOrFail(method, c.className + "." + c.method, c.args);
  if (args) engine_->InvokeWithArgs(*target, c.method, *args);
}

// On true `out` is an active object. On false it is null and the failure is already reported, so
// the caller only has to return.
bool ScenarioRunner::ActiveObjectOrFail(const std::string& object, SceneObject*& out) {
  out = Lookup(object, false);
  if (out) return true;
  if (object == "camera")
    Fail("no main camera");
  else
    Fail(ObjectLookup::Find(*engine_, object, true) ? object + " is inactive"
                                                    : "no object " + object);
  return false;
}

void ScenarioRunner::Do(const cmd::Send& c) {
  SceneObject* target = nullptr;
  if (!ActiveObjectOrFail(c.object, target)) return;
  // The arguments are read as the first receiver takes them; without one nothing happens.
  const Component* receiver = nullptr;
  for (int i = 0; i < target->componentCount() && !receiver; ++i) {
    const Component* component = target->GetComponentAt(i);
    if (component && component->GetClass().FindMethod(c.method)) receiver = component;
  }
  if (!receiver) return;
  const MethodInfo* method = receiver->GetClass().FindMethod(c.method);
  std::optional<MethodArgs> args =
      MethodArgsOrFail(method, receiver->GetClass().name() + "." + c.method, c.args);
  if (!args) return;
  // A method with invokeArgs gets the whole list. The plain message carries a single argument, so
  // the first one is passed, or an empty MethodArg when the method takes none.
  if (method->invokeArgs)
    target->SendMessageArgs(c.method, *args, SendMessageOptions::DontRequireReceiver);
  else
    target->SendMessage(c.method, args->empty() ? MethodArg{} : (*args)[0],
                        SendMessageOptions::DontRequireReceiver);
}

void ScenarioRunner::Do(const cmd::Load& c) {
  std::string error;
  if (!engine_->LoadScene(c.scene, &error)) {
    Fail("no scene named " + c.scene + " in the build");
    return;
  }
  // Plays a frame so that the load can go ahead before the next command; `expect scene` mentions a
  // load that is still pending.
  Frame();
}

void ScenarioRunner::Do(const cmd::ClockAdvance& c) {
  // Moves the app's date only: 2 days add 172800 s to it, while Now() and the times in the trace
  // do not jump.
  engine_->appClock().Advance(c.days ? c.amount * 86400.0 : c.amount);
  Print(TraceFormatter::Line(
      Now(),
      "clock " +
          engine_->appClock().Now(engine_->time().realtime).ToString("yyyy-MM-dd HH:mm:ss")));
}

// An empty result means that the failure is already reported, so tap, drag, hold and press only
// return.
std::optional<Vector2> ScenarioRunner::PointOf(const std::string& object) {
  SceneObject* target = nullptr;
  if (!ActiveObjectOrFail(object, target)) return std::nullopt;
  Vector2 point;
  if (!engine_->ScreenPointOf(*target, point)) {
    Fail("no screen point for " + (object == "camera" ? target->name() : object));
    return std::nullopt;
  }
  return point;
}

std::optional<Vector2> ScenarioRunner::PointOf(const cmd::Target& target) {
  // A written point is used as it is, even outside the screen; a name goes through the object
  // lookup.
  if (const cmd::Point* p = std::get_if<cmd::Point>(&target)) return Vector2{p->x, p->y};
  return PointOf(std::get<std::string>(target));
}

void ScenarioRunner::Do(const cmd::Tap& c) {
  std::optional<Vector2> point = PointOf(c.at);
  if (!point) return;
  Gestures().Tap(*point);
}

void ScenarioRunner::Do(const cmd::Drag& c) {
  std::optional<Vector2> from = PointOf(c.from);
  if (!from) return;
  // Both ends are worked out before the finger goes down, so a target that moves during the drag
  // is not followed.
  std::optional<Vector2> to = PointOf(c.target);
  if (!to) return;
  long long moves = std::llround(c.duration.value_or(kDefaultDragSeconds) / dt_);
  // At least one frame, also when a short hold would round to none: 0.02 s at a frame of 0.1 s
  // gives 0, raised to 1.
  long long hold = c.hold ? std::max(1LL, std::llround(*c.hold / dt_)) : 1;
  Gestures().Drag(*from, *to, moves, 0, hold);
}

void ScenarioRunner::Do(const cmd::Hold& c) {
  std::optional<Vector2> at = PointOf(c.at);
  if (!at) return;
  Gestures().Hold(*at, std::max(1LL, std::llround(c.seconds / dt_)));
}

// Only queues the touch and notes its place in fingers_; no frame plays. Several fingers can
// therefore go down in the same frame, and the scenario needs a `run` or `frames` to let the app
// see them. The finger is checked first, so a failure changes nothing.
void ScenarioRunner::Do(const cmd::Press& c) {
  if (fingers_.count(c.finger)) {
    Fail("finger " + std::to_string(c.finger) + " is already down");
    return;
  }
  std::optional<Vector2> at = PointOf(c.at);
  if (!at) return;
  engine_->input().PointerDown(*at, c.finger);
  fingers_[c.finger] = *at;
}

void ScenarioRunner::Do(const cmd::Move& c) {
  auto it = fingers_.find(c.finger);
  if (it == fingers_.end()) {
    Fail("finger " + std::to_string(c.finger) + " is not down");
    return;
  }
  // The new place is kept because `release` names no point.
  it->second = {c.to.x, c.to.y};
  engine_->input().PointerMove(it->second, c.finger);
}

void ScenarioRunner::Do(const cmd::Release& c) {
  auto it = fingers_.find(c.finger);
  if (it == fingers_.end()) {
    Fail("finger " + std::to_string(c.finger) + " is not down");
    return;
  }
  // Lifts the finger where it was last put or moved, then forgets it, so the same number can be
  // pressed again.
  engine_->input().PointerUp(it->second, c.finger);
  fingers_.erase(it);
}

void ScenarioRunner::Do(const cmd::KeyBack&) {
  Gestures().Back();
}

void ScenarioRunner::Do(const cmd::Key& c) {
  Gestures().Key(*KeyCodeFromName(c.key));
}

void ScenarioRunner::Do(const cmd::Focus& c) {
  engine_->input().Focus(c.gained);
  Frame();
}

void ScenarioRunner::Do(const cmd::Pause& c) {
  // Printed before the engine is told, so that the line stands above whatever the app does in
  // answer. Unlike `focus`, this plays no frame.
  Print(TraceFormatter::Line(Now(), c.on ? "pause on" : "pause off"));
  engine_->SetApplicationPause(c.on);
}

void ScenarioRunner::Do(const cmd::Restart&) {
  // Taken first, because the new engine starts its own time and the old one's is gone after
  // CreateApp.
  double now = Now();
  Print(TraceFormatter::Line(now, "restart"));
  // The clock goes on where the last app left it.
  clockStart_ = engine_->appClock().Now(engine_->time().realtime);
  engine_->Quit();  // nothing to do after a kill
  CreateApp();
  // Set only after the old app has quit. Were it set before, an event of that quit at 2.5 s would
  // be stamped 2.5 + 2.5 = 5.0. The set-up preferences are not written again: the new app finds
  // what the store holds.
  timeBase_ = now;
  StartApp();
}

void ScenarioRunner::Do(const cmd::Kill&) {
  Print(TraceFormatter::Line(Now(), "kill"));
  session_.Kill();
  // engine_ is left set, because `restart` and `clock` still read the app clock through it;
  // Dispatch keeps the commands that need a live app away.
  killedAt_ = command_->line;
}

// The trace line appears only when the picture was written. `shown` replaces the path in it, so
// the trace does not depend on where the data folder is.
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
  // Normalizing first brings a way out to the front: "a/../../b.png" becomes "../b.png" and is
  // refused, while "a/../b.png" becomes "b.png" and is accepted. The test for empty must stand
  // before begin() is read.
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
  // Hints that the expectation may simply have come too early.
  if (engine_->sceneLoadPending()) seen += " (a load is pending)";
  Check(scene.name == c.name, seen);
}

namespace {

bool ArgMatches(const cmd::Arg& expected, const std::string& kind, const std::string& value) {
  struct {
    const std::string& kind;
    const std::string& value;
    // No written argument accepts a call with any argument or none. Otherwise the kind must agree
    // too: the int 2 does not match the string "2", though both are recorded as the same text.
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
      // Calls stepped over on the way are used up as well: after calls A, B, C a match of B leaves
      // only C, and a later expectation of A fails. A failed search leaves the cursor where it
      // was.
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
  // Looks only at calls since the last match and does not move the cursor, so a later `expect
  // host` can still match them.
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
        // An int 1 in the store does not satisfy an expected float or string 1. Only floats get a
        // tolerance.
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
    // Part of the line is enough, with upper and lower case kept apart. The cursor works as for
    // host calls.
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
  // A missing object counts as not active, so expecting an object to be inactive also passes when
  // there is none.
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
  std::optional<std::string> text;
  // The first class in the list that gives a text wins; later ones are then skipped. The text must
  // match as a whole, unlike a log line.
  for (const char* className : UiTextHook::kClassNames)
    if (Component* component = object->GetComponent(className); component && !text)
      text = UiTextHook::Read(*component);
  if (!text) {
    Fail("no text component");
    return;
  }
  Check(*text == c.text, "text is " + TraceFormatter::Quote(*text));
}

}  // namespace gb::app

namespace gb::app {

// ---------------------------------------------------------------- expectations of events

bool ScenarioRunner::Consume(Seen& seen, const std::function<bool(const SeenEvent&)>& match) {
  // The cursor rule of the host calls, shared by sounds, app requests, saves and scenes: a match
  // uses up itself and all before it, and a miss changes nothing.
  for (size_t i = seen.cursor; i < seen.events.size(); ++i) {
    if (match(seen.events[i])) {
      seen.cursor = i + 1;
      return true;
    }
  }
  return false;
}

std::string ScenarioRunner::SeenSince(
    const Seen& seen, const std::function<std::string(const SeenEvent&)>& text) const {
  std::vector<std::string> items;
  for (size_t i = seen.cursor; i < seen.events.size(); ++i) items.push_back(text(seen.events[i]));
  // An empty text tells the callers that nothing came since the last match, and they choose their
  // message by it.
  return ShownList(items);
}

namespace {
// "play "Click" on Canvas/Button"
template <class E>
std::string SoundText(const E& e) {
  return e.name + " " + TraceFormatter::Quote(e.value) +
         (e.detail.empty() ? "" : " on " + e.detail);
}
}  // namespace

void ScenarioRunner::Do(const cmd::ExpectAudio& c) {
  std::string path;
  if (c.object) {
    // The path as the trace writes it; `camera` is the main camera's (when there is an app).
    path = *c.object;
    if (path == "camera") {
      // This expectation also works after a kill, when the engine must not be asked. The leading
      // slash below makes PathEndsWith compare the whole path, so another object whose path merely
      // ends alike does not count.
      SceneObject* camera = killedAt_ || !engine_ ? nullptr : engine_->mainCameraObject();
      path = camera ? "/" + camera->GetPath() : "/(no main camera)";
    }
  }
  if (Consume(audio_, [&](const SeenEvent& e) {
        return e.name == c.what && e.value == c.clip && (!c.object || PathEndsWith(e.detail, path));
      })) {
    Pass();
    return;
  }
  std::string seen = SeenSince(audio_, [](const SeenEvent& e) { return SoundText(e); });
  Fail(seen.empty() ? "no sound since the last match" : "not heard (sounds since: " + seen + ")");
}

void ScenarioRunner::Do(const cmd::ExpectNoAudio& c) {
  for (size_t i = audio_.cursor; i < audio_.events.size(); ++i) {
    const SeenEvent& e = audio_.events[i];
    // Takes no account of the object: the same sound and clip fail this on whatever object it was
    // played.
    if (e.name == c.what && e.value == c.clip) {
      Fail("heard at " + TimeText(e.time) + ": " + SoundText(e));
      return;
    }
  }
  Pass();
}

void ScenarioRunner::Do(const cmd::ExpectApp& c) {
  if (Consume(app_, [&](const SeenEvent& e) {
        // Without a written detail any request of that name matches.
        return e.name == c.request && (!c.detail || e.value == *c.detail);
      })) {
    Pass();
    return;
  }
  std::string seen = SeenSince(
      app_, [](const SeenEvent& e) { return e.value.empty() ? e.name : e.name + " " + e.value; });
  Fail(seen.empty() ? "no app request since the last match"
                    : "not requested (requests since: " + seen + ")");
}

void ScenarioRunner::Do(const cmd::ExpectSaved&) {
  // Each match uses up one save, so two of these in a row need two saves.
  Check(Consume(saves_, [](const SeenEvent&) { return true; }), "not saved since the last match");
}

void ScenarioRunner::Do(const cmd::ExpectLoaded& c) {
  if (Consume(loads_, [&](const SeenEvent& e) { return e.name == c.scene; })) {
    Pass();
    return;
  }
  std::string seen =
      SeenSince(loads_, [](const SeenEvent& e) { return TraceFormatter::Quote(e.name); });
  Fail(seen.empty() ? "no scene became active since the last match"
                    : "not loaded (scenes since: " + seen + ")");
}

// ---------------------------------------------------------------- expectations of values

namespace {

// Reads `written` as a value of `kind`; null when it is none.
std::optional<FieldValue> ExpectedValue(FieldKind kind, const cmd::Value& written) {
  const std::string& t = written.text;
  auto numbers = [&](size_t count) -> std::optional<std::vector<double>> {
    if (written.quoted) return std::nullopt;
    std::vector<double> out;
    size_t start = 0;
    while (true) {
      size_t comma = t.find(',', start);
      double v = 0;
      // For the last part `comma` is npos, and the huge length that results is cut by substr to
      // the rest of the text. One part that does not read refuses the whole value.
      if (!ReadNumber(std::string_view(t).substr(start, comma - start), v)) return std::nullopt;
      out.push_back(v);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    if (count && out.size() != count) return std::nullopt;
    return out;
  };
  switch (kind) {
    case FieldKind::Int: {
      long long v = 0;
      // Quotes mark a text, so "5" in quotes is not a number here, nor a bool, vector or list in
      // the cases below.
      if (written.quoted || !ReadNumber(t, v)) return std::nullopt;
      return FieldValue(v);
    }
    case FieldKind::Float: {
      std::string_view s = t;
      if (s.starts_with(kFloatPrefix)) s.remove_prefix(kFloatPrefix.size());
      double v = 0;
      if (written.quoted || !ReadNumber(s, v)) return std::nullopt;
      return FieldValue(v);
    }
    case FieldKind::Bool:
      if (written.quoted || (t != "true" && t != "false")) return std::nullopt;
      return FieldValue(t == "true");
    case FieldKind::String:
      // Takes anything, quoted or not, so a string field can be compared with `12` or `true`.
      return FieldValue(t);
    case FieldKind::Vector2:
      if (auto n = numbers(2))
        return FieldValue(Vector2(static_cast<float>((*n)[0]), static_cast<float>((*n)[1])));
      return std::nullopt;
    case FieldKind::Vector3:
      if (auto n = numbers(3))
        return FieldValue(Vector3(static_cast<float>((*n)[0]), static_cast<float>((*n)[1]),
                                  static_cast<float>((*n)[2])));
      return std::nullopt;
    case FieldKind::IntList: {
      // Nothing written is the empty list. It needs a case of its own, since the loop below
      // expects a number in each part.
      if (written.quoted && t.empty()) return FieldValue(std::vector<long long>{});
      std::vector<long long> out;
      size_t start = 0;
      // Left only by the returns inside; a quoted text skips it and is refused.
      while (!written.quoted) {
        size_t comma = t.find(',', start);
        long long v = 0;
        if (!ReadNumber(std::string_view(t).substr(start, comma - start), v)) return std::nullopt;
        out.push_back(v);
        if (comma == std::string::npos) return FieldValue(out);
        start = comma + 1;
      }
      return std::nullopt;
    }
  }
  return std::nullopt;
}

bool Near(double a, double b, double within) {
  return std::fabs(a - b) <= within;
}

bool SameValue(const FieldValue& seen, const FieldValue& expected, double within) {
  // Must come first: std::get below throws when the two hold different types.
  if (seen.index() != expected.index()) return false;
  if (const double* d = std::get_if<double>(&seen))
    return Near(*d, std::get<double>(expected), within);
  if (const Vector2* v = std::get_if<Vector2>(&seen)) {
    const Vector2& e = std::get<Vector2>(expected);
    return Near(v->x, e.x, within) && Near(v->y, e.y, within);
  }
  if (const Vector3* v = std::get_if<Vector3>(&seen)) {
    const Vector3& e = std::get<Vector3>(expected);
    return Near(v->x, e.x, within) && Near(v->y, e.y, within) && Near(v->z, e.z, within);
  }
  // Whole numbers, bools, strings and lists have to be exactly equal; `within` plays no part.
  return seen == expected;
}

// An absolute tolerance whatever the size of the value: 0.50005 passes for 0.5 and 0.5002 does
// not. A scenario can set its own with `within`.
constexpr double kFieldTolerance = 1e-4;

std::string Article(FieldKind kind) {
  std::string name = FieldKindName(kind);
  return (name[0] == 'i' ? "an " : "a ") + name;
}

bool SameColor(Color32 seen, const cmd::Rgba& expected, int within) {
  // The channels arrive as int, so a difference can go below zero before abs. Each is judged
  // alone: with `within` 3, 203 passes for 200 and 204 does not.
  auto near = [within](int a, int b) { return std::abs(a - b) <= within; };
  return near(seen.r, expected.r) && near(seen.g, expected.g) && near(seen.b, expected.b) &&
         (!expected.hasAlpha || near(seen.a, expected.a));
}

std::string ColorText(Color32 c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
         std::to_string(c.a);
}

}  // namespace

void ScenarioRunner::Do(const cmd::ExpectField& c) {
  // The class and the field are looked up before any object, so a misspelled name is reported as
  // such and not as a missing component.
  const ClassInfo* info = ClassRegistry::Find(c.className);
  if (!info) {
    Fail("no class named " + c.className);
    return;
  }
  const FieldInfo* field = info->FindField(c.field);
  if (!field) {
    std::string known;
    for (const std::string& n : info->FieldNames()) known += (known.empty() ? "" : ", ") + n;
    Fail(c.className + " has no field " + c.field +
         (known.empty() ? " (it registers none)" : " (it has: " + known + ")"));
    return;
  }
  const Component* component = nullptr;
  if (c.object) {
    // With an object named, inactive ones are read too; without one, an active component of the
    // class is needed.
    SceneObject* object = Lookup(*c.object, true);
    if (!object) {
      Fail(*c.object == "camera" ? "no main camera" : "no object " + *c.object);
      return;
    }
    component = object->GetComponent(c.className);
    if (!component) {
      Fail(*c.object + " has no " + c.className + " component");
      return;
    }
  } else if (!field->isStatic) {
    component = engine_->FindComponentByClass(c.className);
    if (!component) {
      Fail("no active component of class " + c.className);
      return;
    }
  }
  std::string name = c.className + "." + c.field;
  bool tolerant = field->kind == FieldKind::Float || field->kind == FieldKind::Vector2 ||
                  field->kind == FieldKind::Vector3;
  // `within` on a kind that is compared exactly is a failure, so that it is not silently ignored.
  if (c.within && !tolerant) {
    Fail("'within' is for float and vector fields; " + name + " is " + Article(field->kind));
    return;
  }
  // The kind of the field decides how the text is read, so `12` fits an int, a float and a string
  // field.
  std::optional<FieldValue> expected = ExpectedValue(field->kind, c.value);
  if (!expected) {
    Fail(name + " is " + Article(field->kind) + "; " + TraceFormatter::Quote(c.value.text) +
         " is not one");
    return;
  }
  FieldValue seen = field->read(component);
  Check(SameValue(seen, *expected, c.within.value_or(kFieldTolerance)),
        name + " is " + FieldValueText(seen));
}

void ScenarioRunner::Do(const cmd::ExpectPixel& c) {
  int w = Screen::width(), h = Screen::height();
  // floor and not a plain cast, which cuts toward zero: -0.5 becomes -1 and is found to be
  // outside, where a cast would make it pixel 0.
  int x = static_cast<int>(std::floor(c.at.x));
  int y = static_cast<int>(std::floor(c.at.y));
  // The last pixel is w - 1, h - 1; a point right on the width or height is already outside.
  if (x < 0 || y < 0 || x >= w || y >= h) {
    Fail("the point is outside the " + std::to_string(w) + " x " + std::to_string(h) + " screen");
    return;
  }
  // Only that pixel is drawn (into the screen buffer, which every reader draws anew).
  RenderTexture& frame = SoftwareRenderer::ScreenBuffer();
  Rect pixel(static_cast<float>(x), static_cast<float>(y), 1, 1);
  SoftwareRenderer::RenderScreen(frame, &pixel);
  // The buffer is that of the whole screen, so the pixel is read at its screen place and not at 0,
  // 0.
  Color32 seen = frame.GetPixel32(x, y);
  Check(SameColor(seen, c.color, c.within), "pixel is " + ColorText(seen));
}

void ScenarioRunner::Do(const cmd::ExpectTexel& c) {
  SceneObject* object = Lookup(c.object, true);
  if (!object) {
    Fail(c.object == "camera" ? "no main camera" : "no object " + c.object);
    return;
  }
  // Works for inactive objects too, as the lookup above includes them.
  const Texture* texture = engine_->ShownTexture(*object);
  if (!texture) {
    Fail(c.object + " shows no texture (no raw image with one, no renderer with a main texture)");
    return;
  }
  int w = texture->width(), h = texture->height();
  if (c.x >= w || c.y >= h) {
    Fail("the texel is outside the " + std::to_string(w) + " x " + std::to_string(h) + " texture");
    return;
  }
  // The texels lie row by row: in a texture 64 wide, x 3 and y 2 are at 2 * 64 + 3 = 131. The cast
  // makes the product a size_t, so it does not overflow an int.
  Color32 seen = texture->sampledTexels()[static_cast<size_t>(c.y) * w + c.x];
  Check(SameColor(seen, c.color, c.within), "texel is " + ColorText(seen));
}

}  // namespace gb::app
