#include "arcade/knife/game2_manager.h"

#include "engine/engine.h"

namespace arcade {

using namespace gb;

bool Game2Manager::Sound() {
  return gb::PlayerPrefs::GetInt("GameSound", 1) == 1;
}
void Game2Manager::SetSound(bool on) {
  gb::PlayerPrefs::SetInt("GameSound", on ? 1 : 0);
}
bool Game2Manager::Vibration() {
  return gb::PlayerPrefs::GetInt("GameVibration", 1) == 1;
}
void Game2Manager::SetVibration(bool on) {
  gb::PlayerPrefs::SetInt("GameVibration", on ? 1 : 0);
}

}  // namespace arcade
