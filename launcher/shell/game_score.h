#pragma once

#include <string>

namespace launcher {

// One entry of a rank query.
struct GameScore {
  int score = 0;
  std::string playerName;
};

}  // namespace launcher
