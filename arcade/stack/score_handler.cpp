/*
 * Counts a run's points and keeps the best score, writing it to PlayerPrefs with the very point
 * that passes it rather than at the end of the run.
 */
#include "arcade/stack/score_handler.h"

#include "engine/math/saturating.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(ScoreHandler) {
  m.Method("increaseScore", &ScoreHandler::increaseScore);
  m.Method("reset", &ScoreHandler::reset);
  m.Method("SaveOriginHighScore", &ScoreHandler::SaveOriginHighScore);
  GB_FIELD(score);
  GB_FIELD(originHighScore);
  GB_FIELD(highScore);
  GB_FIELD(specialPoints);
  GB_FIELD(numberOfGames);
}

void ScoreHandler::Start() {
  highScore = PlayerPrefs::GetInt(highScoreKey, 0);
  specialPoints = PlayerPrefs::GetInt(specialPointsKey, 0);
  numberOfGames = PlayerPrefs::GetInt(numberOfGamesKey, 0);
}

void ScoreHandler::increaseScore() {
  score = SaturatingAdd(score, 1);
  // Strictly greater, so equalling the best stores nothing: with a best of 2, the third point is
  // the first one written.
  if (score > highScore) {
    highScore = score;
    PlayerPrefs::SetInt(highScoreKey, highScore);
  }
}

void ScoreHandler::reset() {
  score = 0;
}

void ScoreHandler::SaveOriginHighScore() {
  originHighScore = highScore;
}

}  // namespace arcade
