#pragma once

#include "engine/engine.h"

namespace arcade {

// The run's score and the kept best score.
class ScoreHandler : public gb::Component {
  GB_CLASS(ScoreHandler, gb::Component)
 public:
  int score = 0;
  int originHighScore = 0;  // the best score when the run started
  int highScore = 0;
  int specialPoints = 0;  // loaded, not used
  int numberOfGames = 0;  // loaded, not used
  static constexpr const char* highScoreKey = "HIGHSCORE";
  static constexpr const char* specialPointsKey = "SPECIALPOINTS";
  static constexpr const char* numberOfGamesKey = "NUMBEROFGAMES";

  void Start() override;

  void increaseScore();
  void reset();
  void SaveOriginHighScore();
};

}  // namespace arcade
