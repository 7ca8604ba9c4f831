/*
 * Fills one shared AnimatorController step by step, with each chaining call returning the builder.
 * There is no separate cursor: the layer, state or transition being edited is the last element of
 * its vector, so the order of calls decides where a setting lands. Settings for a state or
 * transition throw std::logic_error when the current layer has none yet. Names are not checked
 * here; AnimatorController::Validate reports unknown ones. Build hands out the same controller the
 * builder holds, so later calls still change it.
 */
#include "engine/animation/animator_controller_builder.h"

#include <stdexcept>

namespace gb {

AnimatorControllerBuilder::AnimatorControllerBuilder(std::string name)
    : controller_(std::make_shared<AnimatorController>()) {
  controller_->name = std::move(name);
  // The base layer has to exist before any other call, because layer() takes back() of the vector
  // without testing for empty.
  controller_->layers.push_back({});
  controller_->layers.back().name = "Base Layer";
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Bool(std::string name, bool defaultValue) {
  AnimatorControllerParameter p;
  p.name = std::move(name);
  p.type = AnimatorControllerParameterType::Bool;
  p.defaultBool = defaultValue;
  controller_->parameters.push_back(std::move(p));
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Trigger(std::string name) {
  AnimatorControllerParameter p;
  p.name = std::move(name);
  p.type = AnimatorControllerParameterType::Trigger;
  controller_->parameters.push_back(std::move(p));
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Int(std::string name, int defaultValue) {
  AnimatorControllerParameter p;
  p.name = std::move(name);
  p.type = AnimatorControllerParameterType::Int;
  p.defaultInt = defaultValue;
  controller_->parameters.push_back(std::move(p));
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Float(std::string name, float defaultValue) {
  AnimatorControllerParameter p;
  p.name = std::move(name);
  p.type = AnimatorControllerParameterType::Float;
  p.defaultFloat = defaultValue;
  controller_->parameters.push_back(std::move(p));
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Layer(std::string name, float weight) {
  controller_->layers.push_back({});
  // layer() now returns the element just added, so from here on states and transitions go into it,
  // and earlier layers are out of the builder's reach.
  layer().name = std::move(name);
  layer().defaultWeight = weight;
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::State(std::string name,
                                                            std::shared_ptr<AnimationClip> clip,
                                                            float speed) {
  layer().states.push_back({std::move(name), std::move(clip), speed, ""});
  return *this;
}

// The reference points into the layer's vector, so it holds only until the next state is added.
// The check covers just the current layer: after Layer(), Speed throws until State has been called
// again.
AnimatorState& AnimatorControllerBuilder::state() {
  if (layer().states.empty()) throw std::logic_error("AnimatorControllerBuilder: no state yet");
  return layer().states.back();
}

AnimatorStateTransition& AnimatorControllerBuilder::transition() {
  if (layer().transitions.empty())
    throw std::logic_error("AnimatorControllerBuilder: no transition yet");
  return layer().transitions.back();
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Speed(float speed) {
  state().speed = speed;
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::SpeedParameter(std::string floatParameter) {
  state().speedParameter = std::move(floatParameter);
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Default(std::string stateName) {
  layer().defaultState = std::move(stateName);
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Transition(std::string from, std::string to) {
  AnimatorStateTransition t;
  t.fromAnyState = from == AnyState;
  // from is moved only after the comparison has read it. For an any-state transition t.from stays
  // empty, so a state that is itself named "Any State" cannot serve as a source here.
  if (!t.fromAnyState) t.from = std::move(from);
  t.to = std::move(to);
  layer().transitions.push_back(std::move(t));
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::If(std::string parameter) {
  transition().conditions.push_back({AnimatorConditionMode::If, std::move(parameter), 0});
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::IfNot(std::string parameter) {
  transition().conditions.push_back({AnimatorConditionMode::IfNot, std::move(parameter), 0});
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::When(std::string parameter,
                                                           AnimatorConditionMode mode,
                                                           float threshold) {
  // The threshold is stored as a float for int parameters too.
  transition().conditions.push_back({mode, std::move(parameter), threshold});
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::ExitTime(float normalizedTime) {
  // The flag is needed because exitTime is 1 by default and so cannot itself tell whether an exit
  // time was asked for.
  transition().hasExitTime = true;
  transition().exitTime = normalizedTime;
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Duration(float seconds) {
  transition().duration = seconds;
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Offset(float normalizedTime) {
  transition().offset = normalizedTime;
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::CanTransitionToSelf(bool can) {
  transition().canTransitionToSelf = can;
  return *this;
}

}  // namespace gb
