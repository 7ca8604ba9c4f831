#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_state_info.h"
#include "engine/core/component.h"

namespace gb {

enum class AnimatorUpdateMode {
  Normal,        // scaled frame time: stops with a time scale of 0
  UnscaledTime,  // unscaled frame time
};

// Plays an AnimatorController on its object. Each frame, after Update, every layer first takes
// a transition whose conditions hold (any-state transitions first, then the current state's in
// order; none while a cross-fade runs), then advances its state(s), firing the clip events
// passed on the way, and finally the curves are written to the objects.
//
// - Events call the named method on the components of the animated object (a receiver is
//   required: a missing one writes an error line). An event exactly at a state's start fires
//   when the state is entered; looping clips fire their events once per loop; a long frame
//   fires every event it passes, in order.
// - A disabled animator freezes: no time, no events, no curves; enabling it resumes.
// - When its object is deactivated the animator forgets its state: on reactivation it starts
//   again in the default states with the parameters' default values (unless
//   keepAnimatorStateOnDisable).
// - Triggers stay set until a transition that tests them is taken (or ResetTrigger).
class Animator : public Component {
  GB_CLASS(Animator, Component)
 public:
  Animator() = default;
  // A copy (cloning) takes the settings; the copy starts in the default states.
  Animator(const Animator& other);

  std::shared_ptr<AnimatorController> controller;
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  bool keepAnimatorStateOnDisable = false;

  // Parameters by name. An unknown name (or one of another type) writes a warning.
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  // Jumps to a state ("State" or "Layer.State"). Layer -1: the first layer that has it. With no
  // normalised time given, a state that is already playing goes on; otherwise it (re)starts at
  // that normalised time. Ends any cross-fade on that layer.
  void Play(const std::string& stateName, int layer = -1,
            float normalizedTime = -std::numeric_limits<float>::infinity());
  // Cross-fades to a state over `duration` seconds (starting it at `normalizedTimeOffset`).
  void CrossFade(const std::string& stateName, float duration, int layer = -1,
                 float normalizedTimeOffset = -std::numeric_limits<float>::infinity());
  void CrossFadeInFixedTime(const std::string& stateName, float duration, int layer = -1,
                            float normalizedTimeOffset = -std::numeric_limits<float>::infinity()) {
    CrossFade(stateName, duration, layer, normalizedTimeOffset);
  }

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The destination of a running cross-fade (empty name when none).
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  bool HasState(int layer, const std::string& stateName) const;
  int layerCount() const;
  int GetLayerIndex(const std::string& layerName) const;
  std::string GetLayerName(int layer) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  // Back to the default states and the parameters' default values.
  void Rebind();
  // True while it has a controller with states.
  bool hasBoundPlayables() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // One step of `dt` seconds of its clock (called by the animation module).
  void Advance(float dt);

 private:
  struct Param {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct Playing {
    int state = -1;
    double time = 0;      // seconds, unwrapped
    double prevTime = 0;  // before the last step (exit times are met between the two)
    bool fresh = true;    // not stepped yet: an event exactly at `time` still fires
  };
  struct LayerRun {
    Playing current;
    Playing next;
    bool inTransition = false;
    float transitionTime = 0;
    float transitionDuration = 0;
    float weight = 1;
    uint32_t generation = 0;  // bumped by Play/CrossFade: a step in progress stops
  };
  struct Runtime {
    std::shared_ptr<AnimatorController> bound;
    std::vector<Param> params;
    std::vector<LayerRun> layers;
    uint32_t epoch = 0;  // bumped by Rebind: a step in progress stops
    bool resetOnEnable = false;
  };

  bool EnsureBound();
  bool EnsureBoundForCall(const char* what);
  const AnimatorControllerParameter* Parameter(const std::string& name,
                                               AnimatorControllerParameterType type,
                                               const char* what, int* index,
                                               bool readsTrigger = false) const;
  double StateLength(int layer, int state) const;
  float StateSpeed(int layer, int state) const;
  bool StateLoops(int layer, int state) const;
  bool FindLayerAndState(const std::string& stateName, int layer, int& outLayer,
                         int& outState) const;
  const AnimatorStateTransition* FindTransition(int layer) const;
  bool ConditionHolds(const AnimatorCondition& c) const;
  bool ExitTimeReached(int layer, const Playing& p, float exitTime) const;
  void Enter(int layer, int state, float normalizedTime, float duration);
  // Steps one playing state; false when an event changed the animator so that the step ends.
  bool Step(int layer, bool next, double dt, uint32_t generation);
  void Fire(const AnimationEvent& event, const AnimationClip& clip);
  void WritePose();
  AnimatorStateInfo Info(int layer, const Playing& p) const;

  Runtime rt_;
};

}  // namespace gb
