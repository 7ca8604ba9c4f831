/*
 * Looks up the audio controller by object name at start and calls its PlayIcon if it is found; the
 * two methods registered by name each load another scene.
 */
#include "arcade/hop/start_hop.h"

#include "arcade/frame/audio_controller.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(StartHop) {
  m.Method("StartGame", &StartHop::StartGame);
  m.Method("Back", &StartHop::Back);
}

void StartHop::Start() {
  if (SceneObject* o = SceneObject::Find("AudioController"))
    audioController = o->GetComponent<AudioController>();
  if (audioController) audioController->PlayIcon();
}

void StartHop::StartGame() {
  SceneManager::LoadScene("HopHop");
}

void StartHop::Back() {
  SceneManager::LoadScene("MainMenu");
}

}  // namespace arcade
