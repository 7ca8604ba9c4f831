/*
 * Raises the walker's static events through one helper that skips empty ones. No instance is
 * needed to raise, and subscribers must remove themselves, as the events do not end with the
 * scene.
 */
#include "arcade/pole_bridge/delegate_manager.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(DelegateManager) {}

namespace {
void Raise(const Event<>& e) {
  if (!e.empty()) e.Invoke();
}
}  // namespace

void DelegateManager::Awake() {
  instance = this;
}

void DelegateManager::CallMoveLayer() {
  Raise(moveLayer);
}
void DelegateManager::RaiseOnMoveDone() {
  Raise(onMoveDone);
}
void DelegateManager::RaiseOnRelive() {
  Raise(onRelive);
}
void DelegateManager::RaiseOnGameOver() {
  Raise(onGameOver);
}
void DelegateManager::RaiseOnPlayGame() {
  Raise(onPlayGame);
}

}  // namespace arcade
