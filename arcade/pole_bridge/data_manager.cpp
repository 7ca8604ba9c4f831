/*
 * Keeps the score, best score and language in static fields, with the best score and language also
 * written to PlayerPrefs. Awake loads both, or writes defaults when a key is absent.
 */
#include "arcade/pole_bridge/data_manager.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(DataManager) {
  GB_FIELD(_score);
  GB_FIELD(_hscore);
  GB_FIELD(_hero);
  GB_FIELD(_scoreTittle);
  GB_FIELD(_best);
  GB_FIELD(_gameOver);
  GB_FIELD(_buy);
  GB_FIELD(_currentLanguage);
}

std::string DataManager::CodeOf(Language language) {
  static const char* const codes[] = {"en", "ko", "tr", "ru", "de", "es",
                                      "ar", "fr", "pt", "th", "hi"};
  const auto i = static_cast<std::size_t>(language);
  // The table follows the enumerator order: de has value 4 and gives codes[4], "de". A value
  // outside the enum falls back to English.
  return i < std::size(codes) ? codes[i] : "en";
}

void DataManager::SetHscore(int v) {
  // The test uses _score, not v, so SetScore must come first. A tie with the stored best writes
  // nothing.
  if (PlayerPrefs::GetInt("HighScore", 0) >= _score) return;
  _hscore = v;
  PlayerPrefs::SetInt("HighScore", v);
}

void DataManager::SetCurrentLanguage(const std::string& code) {
  _currentLanguage = code;
  PlayerPrefs::SetString("Language", code);
}

void DataManager::Awake() {
  // The static score outlives the scene, so a new run has to clear it.
  _score = 0;
  if (PlayerPrefs::HasKey("HighScore")) {
    _hscore = PlayerPrefs::GetInt("HighScore", 0);
  } else {
    _hscore = 0;
    PlayerPrefs::SetInt("HighScore", 0);
  }
  if (PlayerPrefs::HasKey("Language")) {
    _currentLanguage = PlayerPrefs::GetString("Language", "en");
  } else {
    SetCurrentLanguage("en");
  }
}

}  // namespace arcade
