#pragma once

#include <vector>

#include "launcher/shell/game_score.h"

namespace launcher {

// The result of a rank query.
struct QueryRankResult {
  std::vector<GameScore> results;
};

}  // namespace launcher
