/*
 * Runs a layered state machine described by a controller and writes the resulting pose to the
 * object. Advance performs one step: each layer looks for a transition, moves its current and
 * incoming states, and fires the clip events passed on the way; WritePose then blends the layers.
 * Run-time data lives in rt_, whose parameters and layers have the same indices as those of the
 * bound controller. Binding is lazy, so public calls go through EnsureBound first. Event receivers
 * can call back into the animator, and the epoch and generation counters reveal that they replaced
 * what was being stepped.
 */
#include "engine/animation/animator.h"

#include <cmath>

#include "engine/animation/internal/animation_module.h"
#include "engine/animation/animation_pose.h"
#include "engine/core/internal/engine.h"

namespace gb {

namespace {

void Warn(const std::string& text) {
  if (Engine* e = Engine::current()) e->Log(LogLevel::Warning, text);
}

const char* TypeName(AnimatorControllerParameterType t) {
  switch (t) {
    case AnimatorControllerParameterType::Float:
      return "Float";
    case AnimatorControllerParameterType::Int:
      return "Int";
    case AnimatorControllerParameterType::Bool:
      return "Bool";
    case AnimatorControllerParameterType::Trigger:
      return "Trigger";
  }
  return "?";
}

AnimationModule* Module() {
  Engine* e = Engine::current();
  return e ? e->GetModule<AnimationModule>() : nullptr;
}

}  // namespace

GB_DEFINE_CLASS(Animator) {
  m.Method("SetTrigger", &Animator::SetTrigger);
  m.Method("ResetTrigger", &Animator::ResetTrigger);
  m.Method("Rebind", &Animator::Rebind);
}

// Only the settings are copied. The run-time data in rt_ is left out, so a copy doesn't take over
// the source's states or parameter values.
Animator::Animator(const Animator& other)
    : Component(other),
      controller(other.controller),
      speed(other.speed),
      updateMode(other.updateMode),
      keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable) {}

// ---------------------------------------------------------------- binding

bool Animator::EnsureBound() {
  // Comparing with the public field makes a newly assigned controller, or null, take effect at the
  // next call that comes through here. Rebind makes the two equal, so validation messages appear
  // once per binding and not every frame.
  if (rt_.bound != controller) {
    if (controller)
      for (const auto& p : controller->Validate())
        Warn("Animator '" + (gameObject() ? gameObject()->name() : std::string("?")) +
             "', controller '" + controller->name + "': " + p);
    Rebind();
  }
  return rt_.bound != nullptr;
}

bool Animator::EnsureBoundForCall(const char* what) {
  if (EnsureBound()) return true;
  Warn(std::string(what) + ": Animator is not playing an AnimatorController (object '" +
       (gameObject() ? gameObject()->name() : std::string("?")) + "')");
  return false;
}

// Discards all parameter values, states and fades and starts again from the controller's defaults.
// With no controller the lists stay empty, so the index checks elsewhere reject every layer.
void Animator::Rebind() {
  rt_.bound = controller;
  rt_.params.clear();
  rt_.layers.clear();
  // Tells an Advance or Step further up the call stack that the layers it was working on are gone.
  rt_.epoch++;
  if (!controller) return;
  // The order must match the controller's list, because indices from FindParameter are used on
  // both.
  for (const auto& p : controller->parameters)
    rt_.params.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  for (std::size_t i = 0; i < controller->layers.size(); ++i) {
    const auto& layer = controller->layers[i];
    LayerRun run;
    // The base layer has weight 1 whatever its default says.
    run.weight = i == 0 ? 1.0f : layer.defaultWeight;
    // The index may be negative when there is no state to play; Advance and WritePose skip such a
    // layer.
    run.current.state = layer.defaultStateIndex();
    rt_.layers.push_back(run);
  }
}

bool Animator::hasBoundPlayables() const {
  // Even const queries bind on demand, so they answer correctly before the first frame. The cast
  // is needed because binding fills rt_.
  const_cast<Animator*>(this)->EnsureBound();
  if (!rt_.bound) return false;
  for (const auto& l : rt_.bound->layers)
    if (!l.states.empty()) return true;
  return false;
}

// ---------------------------------------------------------------- parameters

const AnimatorControllerParameter* Animator::Parameter(const std::string& name,
                                                       AnimatorControllerParameterType type,
                                                       const char* what, int* index,
                                                       bool readsTrigger) const {
  if (!const_cast<Animator*>(this)->EnsureBoundForCall(what)) return nullptr;
  // The index is handed out only on success. Callers leave theirs uninitialised and may use it
  // only when the returned pointer is not null.
  int i = rt_.bound->FindParameter(name);
  if (i < 0) {
    Warn("Parameter '" + name + "' does not exist.");
    return nullptr;
  }
  const auto& p = rt_.bound->parameters[i];
  // GetBool also reads a trigger.
  bool fits =
      p.type == type || (readsTrigger && p.type == AnimatorControllerParameterType::Trigger);
  if (!fits) {
    Warn(std::string(what) + ": parameter '" + name + "' is a " + TypeName(p.type) + ", not a " +
         TypeName(type) + ".");
    return nullptr;
  }
  *index = i;
  return &p;
}

void Animator::SetBool(const std::string& name, bool value) {
  int i;
  if (Parameter(name, AnimatorControllerParameterType::Bool, "SetBool", &i))
    rt_.params[i].b = value;
}

bool Animator::GetBool(const std::string& name) const {
  int i;
  return Parameter(name, AnimatorControllerParameterType::Bool, "GetBool", &i, true) &&
         rt_.params[i].b;
}

void Animator::SetTrigger(const std::string& name) {
  // A trigger is stored as a bool that stays set until a transition using it is taken,
  // ResetTrigger clears it or the animator is rebound.
  int i;
  if (Parameter(name, AnimatorControllerParameterType::Trigger, "SetTrigger", &i))
    rt_.params[i].b = true;
}

void Animator::ResetTrigger(const std::string& name) {
  int i;
  if (Parameter(name, AnimatorControllerParameterType::Trigger, "ResetTrigger", &i))
    rt_.params[i].b = false;
}

void Animator::SetInteger(const std::string& name, int value) {
  int i;
  if (Parameter(name, AnimatorControllerParameterType::Int, "SetInteger", &i))
    rt_.params[i].i = value;
}

int Animator::GetInteger(const std::string& name) const {
  int i;
  return Parameter(name, AnimatorControllerParameterType::Int, "GetInteger", &i) ? rt_.params[i].i
                                                                                 : 0;
}

void Animator::SetFloat(const std::string& name, float value) {
  int i;
  if (Parameter(name, AnimatorControllerParameterType::Float, "SetFloat", &i))
    rt_.params[i].f = value;
}

float Animator::GetFloat(const std::string& name) const {
  int i;
  return Parameter(name, AnimatorControllerParameterType::Float, "GetFloat", &i) ? rt_.params[i].f
                                                                                 : 0.0f;
}

// ---------------------------------------------------------------- states

double Animator::StateLength(int layer, int state) const {
  // The result is above zero, since callers divide by it. A state without a clip, or with one of
  // length 0, counts as one second long.
  const auto& clip = rt_.bound->layers[layer].states[state].clip;
  return clip && clip->length > 0 ? clip->length : 1.0;
}

bool Animator::StateLoops(int layer, int state) const {
  const auto& clip = rt_.bound->layers[layer].states[state].clip;
  return clip && clip->isLooping();
}

float Animator::StateSpeed(int layer, int state) const {
  const auto& s = rt_.bound->layers[layer].states[state];
  // A missing speed parameter leaves the multiplier at 1. A state speed of 2 with a parameter of
  // 0.5 gives 1.
  float mult = 1;
  if (!s.speedParameter.empty()) {
    int i = rt_.bound->FindParameter(s.speedParameter);
    if (i >= 0) mult = rt_.params[i].f;
  }
  return s.speed * mult;
}

bool Animator::FindLayerAndState(const std::string& stateName, int layer, int& outLayer,
                                 int& outState) const {
  const auto& layers = rt_.bound->layers;
  // Layer -1 means that all layers are searched in order and the first match wins.
  if (layer >= static_cast<int>(layers.size()) || layer < -1) {
    Warn("Invalid Layer Index '" + std::to_string(layer) + "'");
    return false;
  }
  int first = layer < 0 ? 0 : layer;
  int last = layer < 0 ? static_cast<int>(layers.size()) - 1 : layer;
  for (int i = first; i <= last; ++i) {
    const auto& l = layers[i];
    int s = l.FindState(stateName);
    // The plain name is tried first, then the form qualified by the layer name. For layer "Base",
    // "Base.Run" has a dot at index 4 and is looked up as "Run"; the length check ensures that
    // something follows the dot.
    if (s < 0 && stateName.size() > l.name.size() + 1 &&
        stateName.compare(0, l.name.size(), l.name) == 0 && stateName[l.name.size()] == '.')
      s = l.FindState(std::string_view(stateName).substr(l.name.size() + 1));
    if (s >= 0) {
      outLayer = i;
      outState = s;
      return true;
    }
  }
  Warn("Animator.GotoState: State could not be found ('" + stateName + "' on '" +
       (gameObject() ? gameObject()->name() : std::string("?")) + "')");
  return false;
}

void Animator::Enter(int layer, int state, float normalizedTime, float duration) {
  LayerRun& l = rt_.layers[layer];
  Playing p;
  p.state = state;
  // Converts a fraction of the state into seconds: 0.25 of a 2 second clip starts at 0.5. Equal
  // prevTime and time mean that no exit point has been passed yet.
  p.time = p.prevTime = static_cast<double>(normalizedTime) * StateLength(layer, state);
  // Lets the first forward step include an event lying exactly at the start time.
  p.fresh = true;
  // A duration of zero or less switches at once. A running fade therefore has a duration above
  // zero, which the division in WritePose depends on.
  if (duration <= 0) {
    l.current = p;
    l.inTransition = false;
  } else {
    l.next = p;
    l.inTransition = true;
    l.transitionTime = 0;
    l.transitionDuration = duration;
  }
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  if (!EnsureBoundForCall("Play")) return;
  int li, si;
  if (!FindLayerAndState(stateName, layer, li, si)) return;
  LayerRun& l = rt_.layers[li];
  // Minus infinity stands for no particular start time: a state that is already playing alone is
  // left running, while an explicit 0 restarts it.
  if (std::isinf(normalizedTime) && normalizedTime < 0) {
    if (!l.inTransition && l.current.state == si) return;
    normalizedTime = 0;
  }
  Enter(li, si, normalizedTime, 0);
  // A Step that is still firing events for this layer sees the change and stops, so old events
  // don't continue in the new state.
  l.generation++;
}

void Animator::CrossFade(const std::string& stateName, float duration, int layer,
                         float normalizedTimeOffset) {
  if (!EnsureBoundForCall("CrossFade")) return;
  int li, si;
  if (!FindLayerAndState(stateName, layer, li, si)) return;
  LayerRun& l = rt_.layers[li];
  if (std::isinf(normalizedTimeOffset) && normalizedTimeOffset < 0) {
    // Here the destination of a running fade counts as already playing too, so repeated calls with
    // the same target don't restart the fade.
    if ((!l.inTransition && l.current.state == si) || (l.inTransition && l.next.state == si))
      return;
    normalizedTimeOffset = 0;
  }
  // A cross-fade already running is cut short: its destination becomes the source.
  if (l.inTransition) {
    l.current = l.next;
    l.inTransition = false;
  }
  Enter(li, si, normalizedTimeOffset, duration);
  l.generation++;
}

AnimatorStateInfo Animator::Info(int layer, const Playing& p) const {
  AnimatorStateInfo info;
  info.layerName = rt_.bound->layers[layer].name;
  if (p.state < 0) return info;
  const auto& s = rt_.bound->layers[layer].states[p.state];
  info.name = s.name;
  info.length = static_cast<float>(StateLength(layer, p.state));
  // Time isn't wrapped for loops, so this grows past 1: 5 seconds into a 2 second clip reads 2.5.
  info.normalizedTime = static_cast<float>(p.time / StateLength(layer, p.state));
  info.speed = s.speed;
  // Divides the state's own speed out again to leave the parameter's share. A speed of 0 would
  // make that undefined, so 1 is reported.
  info.speedMultiplier = s.speed != 0 ? StateSpeed(layer, p.state) / s.speed : 1.0f;
  info.loop = StateLoops(layer, p.state);
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  const_cast<Animator*>(this)->EnsureBound();
  if (!rt_.bound || layer < 0 || layer >= static_cast<int>(rt_.layers.size())) return {};
  return Info(layer, rt_.layers[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  const_cast<Animator*>(this)->EnsureBound();
  if (!rt_.bound || layer < 0 || layer >= static_cast<int>(rt_.layers.size())) return {};
  const LayerRun& l = rt_.layers[layer];
  if (!l.inTransition) {
    AnimatorStateInfo none;
    none.layerName = rt_.bound->layers[layer].name;
    return none;
  }
  return Info(layer, l.next);
}

bool Animator::IsInTransition(int layer) const {
  const_cast<Animator*>(this)->EnsureBound();
  return rt_.bound && layer >= 0 && layer < static_cast<int>(rt_.layers.size()) &&
         rt_.layers[layer].inTransition;
}

bool Animator::HasState(int layer, const std::string& stateName) const {
  const_cast<Animator*>(this)->EnsureBound();
  if (!rt_.bound || layer < 0 || layer >= static_cast<int>(rt_.bound->layers.size())) return false;
  return rt_.bound->layers[layer].FindState(stateName) >= 0;
}

int Animator::layerCount() const {
  const_cast<Animator*>(this)->EnsureBound();
  return rt_.bound ? static_cast<int>(rt_.bound->layers.size()) : 0;
}

int Animator::GetLayerIndex(const std::string& layerName) const {
  const_cast<Animator*>(this)->EnsureBound();
  if (!rt_.bound) return -1;
  for (std::size_t i = 0; i < rt_.bound->layers.size(); ++i)
    if (rt_.bound->layers[i].name == layerName) return static_cast<int>(i);
  return -1;
}

std::string Animator::GetLayerName(int layer) const {
  const_cast<Animator*>(this)->EnsureBound();
  if (!rt_.bound || layer < 0 || layer >= static_cast<int>(rt_.bound->layers.size())) return "";
  return rt_.bound->layers[layer].name;
}

float Animator::GetLayerWeight(int layer) const {
  const_cast<Animator*>(this)->EnsureBound();
  // With nothing bound the layer list is empty, so this check covers that case as well.
  if (layer < 0 || layer >= static_cast<int>(rt_.layers.size())) return 0;
  return rt_.layers[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  EnsureBound();
  if (layer <= 0 || layer >= static_cast<int>(rt_.layers.size())) return;  // base layer weighs 1
  rt_.layers[layer].weight = weight;
}

// ---------------------------------------------------------------- transitions

bool Animator::ConditionHolds(const AnimatorCondition& c) const {
  int i = rt_.bound->FindParameter(c.parameter);
  // An unknown parameter fails every condition, including IfNot and NotEqual.
  if (i < 0) return false;
  const auto& p = rt_.bound->parameters[i];
  const Param& v = rt_.params[i];
  using T = AnimatorControllerParameterType;
  switch (c.mode) {
    case AnimatorConditionMode::If:
      return (p.type == T::Bool || p.type == T::Trigger) && v.b;
    case AnimatorConditionMode::IfNot:
      return (p.type == T::Bool || p.type == T::Trigger) && !v.b;
    case AnimatorConditionMode::Greater:
      return p.type == T::Float ? v.f > c.threshold : p.type == T::Int && v.i > c.threshold;
    case AnimatorConditionMode::Less:
      return p.type == T::Float ? v.f < c.threshold : p.type == T::Int && v.i < c.threshold;
    case AnimatorConditionMode::Equals:
      // The threshold is a float and is rounded to the nearest integer first, so 2.6 matches 3.
      // Equality is not offered for float parameters.
      return p.type == T::Int && v.i == static_cast<int>(std::lround(c.threshold));
    case AnimatorConditionMode::NotEqual:
      return p.type == T::Int && v.i != static_cast<int>(std::lround(c.threshold));
  }
  return false;
}

bool Animator::ExitTimeReached(int layer, const Playing& p, float exitTime) const {
  const double len = StateLength(layer, p.state);
  const double now = p.time / len;
  if (StateLoops(layer, p.state) && exitTime < 1) {
    // Met once per loop: the point k + exitTime passed during the last step.
    const double prev = p.prevTime / len;
    // Finds the latest exit point not after now. With exitTime 0.75 and a step from 1.6 to 1.8,
    // floor(1.05) + 0.75 = 1.75 lies inside and counts; the next step, from 1.8 to 1.9, finds 1.75
    // again and doesn't. At 0.5 the point would be -0.25, before the state began, and is rejected.
    const double point = std::floor(now - exitTime) + exitTime;
    return point >= 0 && point > prev && point <= now;
  }
  // Other exit times count from the start of the state and stay met: 2 on a looping state waits
  // for two full loops.
  return now >= exitTime;
}

// Returns the first usable transition in list order, with those from any state ahead of those from
// the current one. It only reads parameters, so a transition that fails on another condition
// doesn't use up a trigger. The layer must have a current state.
const AnimatorStateTransition* Animator::FindTransition(int layer) const {
  const auto& l = rt_.bound->layers[layer];
  const Playing& cur = rt_.layers[layer].current;
  const std::string& curName = l.states[cur.state].name;
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : l.transitions) {
      if (pass == 0 ? !t.fromAnyState : (t.fromAnyState || t.from != curName)) continue;
      int dest = l.FindState(t.to);
      // Skipping unknown destinations guarantees that Advance finds a valid index for the
      // transition returned.
      if (dest < 0) continue;
      if (t.fromAnyState && dest == cur.state && !t.canTransitionToSelf) continue;
      // With neither an exit time nor a condition there is nothing to start the transition, so it
      // is never taken.
      if (!t.hasExitTime && t.conditions.empty()) continue;
      if (t.hasExitTime && !ExitTimeReached(layer, cur, t.exitTime)) continue;
      bool ok = true;
      for (const auto& c : t.conditions) ok = ok && ConditionHolds(c);
      if (ok) return &t;
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------- frame step

void Animator::Fire(const AnimationEvent& event, const AnimationClip& clip) {
  SceneObject* o = gameObject();
  if (o->SendMessage(event.functionName, event.arg, SendMessageOptions::DontRequireReceiver))
    return;
  if (Engine* e = Engine::current())
    e->Log(LogLevel::Error,
           "AnimationEvent '" + event.functionName + "' on animation '" + clip.name +
               "' has no receiver! Are you missing a component? (object '" + o->name() + "')");
}

// Moves one state by dt seconds and fires the events it passes. False means that a receiver
// destroyed, disabled or rebound the animator or changed this layer's state, and that the caller
// must not continue with the old one.
bool Animator::Step(int layer, bool next, double dt, uint32_t generation) {
  LayerRun& l = rt_.layers[layer];
  Playing& p = next ? l.next : l.current;
  // The shared pointer keeps the clip alive while receivers run, as its name is still needed for
  // messages.
  std::shared_ptr<AnimationClip> clip = rt_.bound->layers[layer].states[p.state].clip;
  p.prevTime = p.time;
  if (dt <= 0) {
    // A dt of 0 also ends here and leaves fresh set, so an event at the start waits for the first
    // forward step.
    p.time = std::max(0.0, p.time + dt);  // running backwards fires no events
    return true;
  }
  const double from = p.time;
  const bool includeFrom = p.fresh;
  // All writes to p come before the events. A receiver that rebinds clears the layers, and p and l
  // would then refer to destroyed elements.
  p.time += dt;
  p.fresh = false;
  if (!clip) return true;
  std::vector<const AnimationEvent*> met;
  // The start is included only on the first step; otherwise an event exactly on the border of two
  // steps would be met twice.
  clip->CollectEvents(from, p.time, includeFrom, met);
  if (met.empty()) return true;
  // Copies: a receiver may change the clip or drop the controller.
  std::vector<AnimationEvent> events;
  for (const auto* e : met) events.push_back(*e);
  Ref<Animator> self(this);
  const uint32_t epoch = rt_.epoch;
  for (const auto& e : events) {
    Fire(e, *clip);
    // The order matters: the object must exist before its members are read, and the epoch must
    // match before the layer is indexed, because a new controller may have fewer layers.
    if (!self || !isActiveAndEnabled() || rt_.epoch != epoch ||
        rt_.layers[layer].generation != generation)
      return false;
  }
  return true;
}

void Animator::Advance(float dt) {
  if (!EnsureBound() || !isActiveAndEnabled()) return;
  Ref<Animator> self(this);
  const auto controllerHeld = rt_.bound;  // alive even if an event swaps it
  const uint32_t epoch = rt_.epoch;
  // The animator's speed applies to every layer, and a negative one runs the states backwards.
  // Each state's own speed is multiplied in below.
  const double step = static_cast<double>(dt) * speed;
  for (std::size_t li = 0; li < controllerHeld->layers.size(); ++li) {
    const int layer = static_cast<int>(li);
    if (rt_.layers[li].current.state < 0) continue;
    // While a fade runs, no further transition is looked for; only Play, CrossFade or a rebind can
    // interrupt it.
    if (!rt_.layers[li].inTransition) {
      if (const AnimatorStateTransition* t = FindTransition(layer)) {
        // Only the transition actually taken clears its triggers, so the others stay available to
        // later layers and frames.
        for (const auto& c : t->conditions) {
          int p = rt_.bound->FindParameter(c.parameter);
          if (p >= 0 && rt_.bound->parameters[p].type == AnimatorControllerParameterType::Trigger)
            rt_.params[p].b = false;  // consumed
        }
        Enter(layer, rt_.bound->layers[li].FindState(t->to), t->offset, t->duration);
      }
    }
    const uint32_t generation = rt_.layers[li].generation;
    // Separates the two reasons for a false Step. If the animator is gone, off or rebound, the
    // whole update ends; if a receiver merely called Play or CrossFade on this layer, only this
    // layer's step ends and the rest still run.
    const auto stop = [&] { return !self || !isActiveAndEnabled() || rt_.epoch != epoch; };
    if (!Step(layer, false, step * StateSpeed(layer, rt_.layers[li].current.state), generation)) {
      if (stop()) return;
      continue;
    }
    if (rt_.layers[li].inTransition) {
      if (!Step(layer, true, step * StateSpeed(layer, rt_.layers[li].next.state), generation)) {
        if (stop()) return;
        continue;
      }
      LayerRun& l = rt_.layers[li];
      // The fade follows the animator's speed but not the state's, and the absolute value lets it
      // finish when running backwards: speed -2 with dt 0.1 adds 0.2.
      l.transitionTime += static_cast<float>(std::fabs(step));
      if (l.transitionTime >= l.transitionDuration) {
        // The destination keeps the time it reached during the fade, so its clip continues without
        // a jump.
        l.current = l.next;
        l.inTransition = false;
      }
    }
  }
  WritePose();
}

void Animator::WritePose() {
  SceneObject& root = *gameObject();
  AnimationPose pose;
  auto sample = [this](AnimationPose& into, int layer, const Playing& p) {
    const auto& clip = rt_.bound->layers[layer].states[p.state].clip;
    if (!clip || clip->curves.empty()) return;
    double len = clip->length;
    // A looping clip wraps, so 2.5 seconds into a 2 second clip samples 0.5; any other holds its
    // last moment. Only this sampling time is limited, and the state's own time keeps running.
    double t = clip->isLooping() && len > 0 ? std::fmod(std::max(0.0, p.time), len)
                                            : std::clamp(p.time, 0.0, len);
    into.Sample(*clip, static_cast<float>(t));
  };
  for (std::size_t li = 0; li < rt_.layers.size(); ++li) {
    const LayerRun& l = rt_.layers[li];
    if (l.current.state < 0) continue;
    AnimationPose layerPose;
    sample(layerPose, static_cast<int>(li), l.current);
    if (l.inTransition) {
      AnimationPose nextPose;
      sample(nextPose, static_cast<int>(li), l.next);
      // At 0.1 seconds into a 0.4 second fade the weight is 0.25.
      layerPose.BlendTowards(nextPose, l.transitionTime / l.transitionDuration, root);
    }
    // Higher layers are blended over the result so far: a base value of 2 and a layer value of 6
    // at weight 0.5 give 4. Properties without a curve in the higher layer keep the lower result.
    float weight = li == 0 ? 1.0f : l.weight;
    if (pose.empty() && weight >= 1)
      pose = std::move(layerPose);  // what blending it in would give, without copying it again
    else
      pose.BlendTowards(layerPose, weight, root);
  }
  // Nothing of the animator is used after this call, since switching active flags can run
  // callbacks that alter or destroy it.
  if (!pose.empty()) pose.Apply(root);
}

// ---------------------------------------------------------------- lifecycle

void Animator::Awake() {
  EnsureBound();
}

void Animator::OnEnable() {
  if (auto* m = Module()) m->Register(this);
  // The reset is put off until the object comes back, so the old state can still be queried while
  // it is inactive.
  if (rt_.resetOnEnable) {
    rt_.resetOnEnable = false;
    if (rt_.bound) Rebind();
  }
}

void Animator::OnDisable() {
  if (auto* m = Module()) m->Unregister(this);
  // Switching the component off only freezes it; switching the object off forgets the state.
  if (!keepAnimatorStateOnDisable && gameObject() && !gameObject()->activeInHierarchy())
    rt_.resetOnEnable = true;
}

}  // namespace gb
