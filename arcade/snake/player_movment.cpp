#include "arcade/snake/player_movment.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(PlayerMovment) {
  m.Method("_UpdateCoin", &PlayerMovment::_UpdateCoin);
  m.Method("_Continue", &PlayerMovment::_Continue);
}

void PlayerMovment::_UpdateCoin() {
  _Coin = PlayerPrefs::GetInt("Coin", 0);
  for (auto& label : _CoinText)
    if (label) label->text = "金币 : " + std::to_string(_Coin);
}

void PlayerMovment::_Continue() {
  if (_StartMainMenu) _StartMainMenu->SetActive(false);
  if (_Relife) _Relife->SetActive(false);
  if (_GameOver) _GameOver->SetActive(false);
}

}  // namespace arcade
