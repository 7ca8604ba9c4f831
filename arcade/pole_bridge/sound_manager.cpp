/*
 * Plays and stops the walker's audio sources through methods bound by name for scene events. Awake
 * has to run first: it publishes the component in Instance and loads the sound flag. Every play
 * method then passes its source through PlayIfSound, which checks the flag, while the stop methods
 * ignore it, so a source that is already sounding can be silenced with sound off.
 */
#include "arcade/pole_bridge/sound_manager.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(SoundManager) {
  m.Method("PlayInGamePlaySound", &SoundManager::PlayInGamePlaySound);
  m.Method("PlayMenuMusic", &SoundManager::PlayMenuMusic);
  m.Method("PlayCollectionSound", &SoundManager::PlayCollectionSound);
  m.Method("PlayLineIncreaseSound", &SoundManager::PlayLineIncreaseSound);
  m.Method("PlayPlayerFallDown", &SoundManager::PlayPlayerFallDown);
  m.Method("PlayMidPointSound", &SoundManager::PlayMidPointSound);
  m.Method("StopInGamePlaySound", &SoundManager::StopInGamePlaySound);
  m.Method("StopMenuMusic", &SoundManager::StopMenuMusic);
  m.Method("StopLineIncreaseSound", &SoundManager::StopLineIncreaseSound);
  GB_FIELD(isSound);
}

void SoundManager::Awake() {
  Instance = this;
  // A missing key counts as on, and a stored value other than 1 as off.
  isSound = PlayerPrefs::GetInt("IsSound", 1) == 1;
}

void SoundManager::PlayIfSound(const Ref<AudioSource>& source) {
  // A source left unassigned in the scene is skipped silently.
  if (isSound && source) source->Play();
}

void SoundManager::PlayInGamePlaySound() {
  PlayIfSound(inGamePlaySound);
}
void SoundManager::PlayMenuMusic() {
  PlayIfSound(menuMusic);
}
void SoundManager::PlayCollectionSound() {
  PlayIfSound(collectableSound);
}
void SoundManager::PlayLineIncreaseSound() {
  PlayIfSound(lineIncreaseSound);
}
void SoundManager::PlayPlayerFallDown() {
  PlayIfSound(playerfall);
}
void SoundManager::PlayMidPointSound() {
  PlayIfSound(midPointSound);
}
void SoundManager::StopInGamePlaySound() {
  if (inGamePlaySound) inGamePlaySound->Stop();
}
void SoundManager::StopMenuMusic() {
  if (menuMusic) menuMusic->Stop();
}
void SoundManager::StopLineIncreaseSound() {
  if (lineIncreaseSound) lineIncreaseSound->Stop();
}

}  // namespace arcade
