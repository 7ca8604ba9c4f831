#pragma once

#include <string>

#include "engine/engine.h"

namespace arcade {

// The walker's score store: the run's score, the best score and the captions of the current
// language. Class-wide values only; they keep their values across scene loads.
class DataManager : public gb::Component {
  GB_CLASS(DataManager, gb::Component)
 public:
  // The enumerator's name is the language code.
  enum class Language { en, ko, tr, ru, de, es, ar, fr, pt, th, hi };
  static std::string CodeOf(Language language);

  static inline gb::Static<int> _score{0};
  static inline gb::Static<int> _hscore{0};
  static inline gb::Static<std::string> _hero;
  static inline gb::Static<std::string> _scoreTittle;
  static inline gb::Static<std::string> _best;
  static inline gb::Static<std::string> _gameOver;
  static inline gb::Static<std::string> _buy;
  static inline gb::Static<std::string> _currentLanguage;

  static int score() { return _score; }
  static void SetScore(int v) { _score = v; }
  static int hscore() { return _hscore; }
  // Stores only when the stored best is below the run's score.
  static void SetHscore(int v);
  static const std::string& hero() { return _hero; }
  static const std::string& scoreTittle() { return _scoreTittle; }
  static const std::string& best() { return _best; }
  static const std::string& gameOver() { return _gameOver; }
  static const std::string& buy() { return _buy; }
  static const std::string& currentLanguage() { return _currentLanguage; }
  // Also writes the preference "Language".
  static void SetCurrentLanguage(const std::string& code);

  void Awake() override;
};

}  // namespace arcade
