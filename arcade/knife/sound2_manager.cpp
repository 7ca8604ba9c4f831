/*
 * Plays the knife game's sounds and vibration, each start gated by the matching Game2Manager
 * setting. The first instance survives scene loads, and Update destroys it once KnifeSceneActive
 * reports false.
 */
#include "arcade/knife/sound2_manager.h"

#include "arcade/knife/game2_manager.h"
#include "arcade/knife/general_function.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(Sound2Manager) {
  m.Method("PlayTimerSound", &Sound2Manager::PlayTimerSound);
  m.Method("StopTimerSound", &Sound2Manager::StopTimerSound);
  m.Method("PlaybtnSfx", &Sound2Manager::PlaybtnSfx);
  m.Method("playVibrate", &Sound2Manager::playVibrate);
}

void Sound2Manager::Awake() {
  if (!instance.get()) {
    instance = this;
    DontDestroyOnLoad(gameObject());
  } else if (instance.get() != this) {
    // A scene that brings its own copy loses that copy, and the older instance stays.
    Destroy(gameObject());
  }
}

void Sound2Manager::Update() {
  if (!KnifeSceneActive()) Destroy(gameObject());
}

void Sound2Manager::OnDestroy() {
  // A destroyed duplicate must not clear the reference to the surviving instance.
  if (instance.get() == this) instance = nullptr;
}

void Sound2Manager::PlaySingle(std::shared_ptr<AudioClip> clip, float vol) {
  if (!Game2Manager::Sound() || !clip) return;
  SceneObject* camera = SceneObject::Find("Main Camera");
  // Without a camera the clip plays at the default position.
  AudioSource::PlayClipAtPoint(clip, camera ? camera->transform().position() : Vector3{}, vol);
}

void Sound2Manager::PlayTimerSound() {
  if (!Game2Manager::Sound() || !efxSource) return;
  efxSource->clip = timeSfx;
  efxSource->Play();
}

void Sound2Manager::StopTimerSound() {
  // The sound setting is not asked here, so a timer sound started earlier can still be stopped
  // after sound is switched off.
  if (!efxSource) return;
  efxSource->Stop();
  efxSource->clip = nullptr;
}

void Sound2Manager::PlaybtnSfx() {
  PlaySingle(btnSfx, 1);
}

void Sound2Manager::playVibrate() {
  if (Game2Manager::Vibration()) Application::Vibrate();
}

}  // namespace arcade
