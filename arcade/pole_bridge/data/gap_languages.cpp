/*
 * Holds the walker's translated captions and hands them to the localization service. Each row is
 * built by one helper, so all languages carry the same five keys.
 */
#include "arcade/pole_bridge/data/gap_languages.h"

namespace arcade {

namespace {
// All parameters are strings, so two swapped captions still compile; the order is code, hero,
// score, best, game over, buy.
GapLanguage Language(std::string code, std::string hero, std::string score, std::string best,
                     std::string gameOver, std::string buy) {
  return {std::move(code),
          {{"Gap.Hero", std::move(hero)},
           {"Gap.Score", std::move(score)},
           {"Gap.Best", std::move(best)},
           {"Gap.GameOver", std::move(gameOver)},
           {"Gap.Buy", std::move(buy)}}};
}
}  // namespace

const std::vector<GapLanguage>& GapLanguages() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid. A new language needs its place in DataManager::Language and in the table of CodeOf too.
  static const std::vector<GapLanguage> languages = {
      Language("en", "Hero", "Score", "Best", "Game Over", "Buy"),
      Language("ko", "영웅", "점수", "최고", "게임 오버", "구입"),
      Language("tr", "Kahraman", "Puan", "En İyi", "Oyun Bitti", "Satın Al"),
      Language("ru", "Герой", "Счёт", "Рекорд", "Игра окончена", "Купить"),
      Language("de", "Held", "Punkte", "Bestwert", "Spiel vorbei", "Kaufen"),
      Language("es", "Héroe", "Puntos", "Récord", "Fin del juego", "Comprar"),
      Language("ar", "البطل", "النتيجة", "الأفضل", "انتهت اللعبة", "شراء"),
      Language("fr", "Héros", "Score", "Record", "Partie terminée", "Acheter"),
      Language("pt", "Herói", "Pontos", "Recorde", "Fim de jogo", "Comprar"),
      Language("th", "ฮีโร่", "คะแนน", "สูงสุด", "จบเกม", "ซื้อ"),
      Language("hi", "नायक", "स्कोर", "सर्वश्रेष्ठ", "खेल खत्म", "खरीदें"),
  };
  return languages;
}

void AddGapLanguages() {
  for (const GapLanguage& l : GapLanguages()) gb::Localization::AddLanguage(l.code, l.texts);
}

}  // namespace arcade
