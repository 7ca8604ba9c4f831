#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wok {

// Which hint the tutorial hand shows for a scene's step: the gesture, the hint points' index,
// the wait before the hand appears and, for a path, its number of intermediate points.
struct TutorialHintTable {
  enum class Kind { Move, Tap, Repeating, MultiPoint };
  struct Entry {
    std::string scene;
    int phase;
    Kind kind;
    int index;
    float delay;
    int midPoints;  // multi-point moves only
  };

  // Null when the pair is not in the table.
  static const Entry* Find(std::string_view scene, int phase);
  static const std::vector<Entry>& Entries();
};

}  // namespace wok
