#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace gb {
class Text;
}

namespace wok {

// A kept singleton whose work in the game is to make the dish state load the unlock list when
// the game starts; it also animates star, coin and value counters.
class Shop : public gb::Component {
  GB_CLASS(Shop, gb::Component)
 public:
  static inline gb::Static<gb::Ref<Shop>> Instance;

  int StarsToAdd = 0;
  int StarsToAddStart = 0;
  std::vector<gb::Ref<gb::Text>> txtDispalyStars;
  std::vector<gb::Ref<gb::Text>> txtFields;
  int StartVal = 0;
  int ValToAdd = 0;

  void Awake() override;

  void AnimiranjeDodavanjaZvezdica(int value, gb::Text* txtStars, std::string message);
  void AnimiranjeDodavanjaVrednosti(int value, int val, std::string message);

  gb::Sequence SingleTextCounter(gb::Ref<gb::Text> txtStars, std::string message);
  gb::Sequence AllTextsCounter();
  gb::Sequence ValueCounter(std::string message);

 private:
  void RestartCoinsSound();
};

}  // namespace wok
