#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"

namespace gb {

// Terse authoring of state machines in scene code. States and transitions apply to the layer
// last begun (the base layer at first); condition and timing calls apply to the transition
// last added, `Speed`/`SpeedParameter` to the state last added.
//   auto curtain = AnimatorControllerBuilder("Curtain")
//                      .Bool("bClose")
//                      .State("Open", openClip).State("Closing", closeClip)
//                      .State("DefaultClosed", closedClip).State("Opening", openingClip)
//                      .Transition("Open", "Closing").If("bClose")
//                      .Transition("DefaultClosed", "Opening").IfNot("bClose")
//                      .Transition("Opening", "Open").ExitTime(1)
//                      .Build();
// The first state of a layer is its default state unless `Default` names another.
class AnimatorControllerBuilder {
 public:
  static constexpr const char* AnyState = "Any State";

  explicit AnimatorControllerBuilder(std::string name = "");

  AnimatorControllerBuilder& Bool(std::string name, bool defaultValue = false);
  AnimatorControllerBuilder& Trigger(std::string name);
  AnimatorControllerBuilder& Int(std::string name, int defaultValue = 0);
  AnimatorControllerBuilder& Float(std::string name, float defaultValue = 0);

  // Begins another layer (the base layer, "Base Layer", exists from the start).
  AnimatorControllerBuilder& Layer(std::string name, float weight = 1);
  AnimatorControllerBuilder& State(std::string name, std::shared_ptr<AnimationClip> clip = nullptr,
                                   float speed = 1);
  AnimatorControllerBuilder& Speed(float speed);
  AnimatorControllerBuilder& SpeedParameter(std::string floatParameter);
  AnimatorControllerBuilder& Default(std::string stateName);

  // `from` is a state name or AnyState.
  AnimatorControllerBuilder& Transition(std::string from, std::string to);
  AnimatorControllerBuilder& If(std::string parameter);
  AnimatorControllerBuilder& IfNot(std::string parameter);
  AnimatorControllerBuilder& When(std::string parameter, AnimatorConditionMode mode,
                                  float threshold);
  AnimatorControllerBuilder& ExitTime(float normalizedTime);
  AnimatorControllerBuilder& Duration(float seconds);
  AnimatorControllerBuilder& Offset(float normalizedTime);
  AnimatorControllerBuilder& CanTransitionToSelf(bool can);

  std::shared_ptr<AnimatorController> Build() const { return controller_; }
  operator std::shared_ptr<AnimatorController>() const { return controller_; }  // NOLINT

 private:
  AnimatorControllerLayer& layer() { return controller_->layers.back(); }
  AnimatorStateTransition& transition();
  AnimatorState& state();
  std::shared_ptr<AnimatorController> controller_;
};

}  // namespace gb
