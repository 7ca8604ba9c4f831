#pragma once

#include <string>
#include <string_view>

namespace gb {

// What an animator says about the state a layer plays.
struct AnimatorStateInfo {
  std::string name;  // "" when the layer plays nothing
  std::string layerName;
  // Integer part: loops done; fraction: progress in the current loop. A state that does not
  // loop goes on counting past 1 while it holds its last frame.
  float normalizedTime = 0;
  float length = 0;  // seconds of one loop at speed 1
  float speed = 1;   // the state's speed (with its speed parameter)
  float speedMultiplier = 1;
  bool loop = false;

  // The short name or "Layer.State".
  bool IsName(std::string_view stateName) const {
    if (name.empty()) return false;
    if (stateName == name) return true;
    return stateName.size() == layerName.size() + 1 + name.size() &&
           stateName.substr(0, layerName.size()) == layerName &&
           stateName[layerName.size()] == '.' && stateName.substr(layerName.size() + 1) == name;
  }
};

}  // namespace gb
