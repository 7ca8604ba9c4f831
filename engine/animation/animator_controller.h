#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace gb {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode {
  If,        // bool is true / trigger is set
  IfNot,     // bool is false
  Greater,   // int or float above the threshold
  Less,      // int or float below the threshold
  Equals,    // int equal to the threshold
  NotEqual,  // int not equal to the threshold
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

// A way out of a state (or out of any state). It is taken when all its conditions hold and,
// with an exit time, once the state's normalised time has reached it. A transition with
// neither conditions nor an exit time is never taken.
struct AnimatorStateTransition {
  std::string from;           // state name; ignored for any-state transitions
  bool fromAnyState = false;  // checked before the current state's own transitions
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;               // normalised time of the source state
  float duration = 0;               // cross-fade, seconds
  float offset = 0;                 // normalised start time in the destination
  bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // may be empty: the state then lasts 1 s and drives nothing
  float speed = 1;
  std::string speedParameter;  // a float parameter multiplying the speed; "" for none
};

struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 1;  // the base layer always weighs 1
  std::vector<AnimatorState> states;
  std::string defaultState;  // "" for the first state
  std::vector<AnimatorStateTransition> transitions;

  int FindState(std::string_view stateName) const;  // -1 when missing
  int defaultStateIndex() const;
};

// Scene data: parameters and layers of states with transitions. One controller can drive many
// animators; each animator keeps its own parameter values and states.
class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;

  int FindParameter(std::string_view parameterName) const;  // -1 when missing
  // Problems in the data (transitions to unknown states, conditions on unknown parameters).
  std::vector<std::string> Validate() const;
};

}  // namespace gb
