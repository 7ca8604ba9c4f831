/*
 * Plays the box games' sounds through three routes: music clips on the source of "Main Camera",
 * effects and the timer tick on the controller's own source, and sounds that have a source of
 * their own in a field. Start decides which controller survives, and the Play and Stop methods
 * then act on whatever sources are present, skipping missing ones. Update rewrites the volumes
 * each frame from the global switch, so muting leaves playback running. The start of a sound is
 * gated separately: by `isSound` in PlayIfSound, and by the Game2Manager settings in PlaySingle,
 * the timer tick and vibration.
 */
#include "arcade/frame/audio_controller.h"

#include "arcade/knife/game2_manager.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;

// Methods are registered under these exact strings, capitals included: "playVibrate" starts in
// lower case, unlike its neighbours.
GB_DEFINE_CLASS(AudioController) {
  GB_FIELD(isSound);
  GB_FIELD(timer);

  m.Method("PlayBgm", &AudioController::PlayBgm);
  m.Method("PlayBgm4", &AudioController::PlayBgm4);
  m.Method("PlayBgm5", &AudioController::PlayBgm5);
  m.Method("StopBgm5", &AudioController::StopBgm5);
  m.Method("PlayCombo", &AudioController::PlayCombo);
  m.Method("PlayIcon", &AudioController::PlayIcon);
  m.Method("PlayStart", &AudioController::PlayStart);
  m.Method("PlayFail", &AudioController::PlayFail);
  m.Method("PlaybtnSfx", &AudioController::PlaybtnSfx);
  m.Method("playVibrate", &AudioController::playVibrate);
  m.Method("PlayTimerSound", &AudioController::PlayTimerSound);
  m.Method("StopTimerSound", &AudioController::StopTimerSound);
  m.Method("PlayInGamePlaySound", &AudioController::PlayInGamePlaySound);
  m.Method("PlayMenuMusic", &AudioController::PlayMenuMusic);
  m.Method("PlayCollectionSound", &AudioController::PlayCollectionSound);
  m.Method("PlayLineIncreaseSound", &AudioController::PlayLineIncreaseSound);
  m.Method("PlayPlayerFallDown", &AudioController::PlayPlayerFallDown);
  m.Method("PlayMidPointSound", &AudioController::PlayMidPointSound);
  m.Method("StopInGamePlaySound", &AudioController::StopInGamePlaySound);
  m.Method("StopMenuMusic", &AudioController::StopMenuMusic);
  m.Method("StopLineIncreaseSound", &AudioController::StopLineIncreaseSound);
}

void AudioController::Start() {
  if (!instance.get()) {
    instance = this;
    DontDestroyOnLoad(gameObject());
  } else if (instance.get() != this) {
    // There is no return here: a duplicate still runs the lines below, which is how a scene loaded
    // later sets the music flag again.
    Destroy(gameObject());
  }
  audioSource = GetComponent<AudioSource>();
  // Each scene that holds a controller turns the box music back on.
  launcher::GlobalValue::AllSoundPlay = true;
  // With no stored value the default of 1 leaves sound on; any stored number but 1 turns it off.
  if (SceneManager::GetActiveScene().name == "Game3")
    isSound = PlayerPrefs::GetInt("IsSound", 1) == 1;
}

void AudioController::Update() {
  // Written on every frame, so a volume set elsewhere on these sources lasts only until the next
  // Update.
  const bool on = launcher::GlobalValue::AllSoundPlay;
  const float volume = on ? 1.0f : 0.0f;
  if (AudioSource* camera = CameraSource()) camera->volume = volume;
  if (audioSource) audioSource->volume = volume;
  for (SceneObject* child : gameObject()->children())
    if (auto* source = child->GetComponent<AudioSource>()) source->volume = volume;
  if (!on) return;
  std::string scene = SceneManager::GetActiveScene().name;
  // The controller outlives scene loads, so music it started could carry on into another game;
  // these checks end it there. They come after the early return and so run only while the switch
  // is on.
  if (menuMusic && menuMusic->isPlaying() && scene != "Game3") menuMusic->Stop();
  if (game5Bgm && game5Bgm->isPlaying() && scene != "Game5") game5Bgm->Stop();
}

// Looks the camera up on each call and caches nothing, because the camera can change with the
// scene while the controller is kept.
AudioSource* AudioController::CameraSource() {
  SceneObject* camera = SceneObject::Find("Main Camera");
  return camera ? camera->GetComponent<AudioSource>() : nullptr;
}

// The clip is passed as an argument and the source's `clip` stays as it is, so an effect does not
// replace the tick that PlayTimerSound put there.
void AudioController::OneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
  if (audioSource && clip) audioSource->PlayOneShot(clip, volume);
}

// The flag is read only when a sound starts. The Stop methods ignore it, so a sound begun before
// the flag went off can still be ended.
void AudioController::PlayIfSound(const Ref<AudioSource>& source) {
  if (isSound && source) source->Play();
}

void AudioController::PlayBgm() {
  if (AudioSource* camera = CameraSource()) {
    // The clip has to be in place before Play. PlayBgm4 writes the same field, so each of the two
    // replaces the other's music.
    camera->clip = BackgroundMusic;
    camera->Play();
  }
}

void AudioController::PlayBgm4() {
  if (AudioSource* camera = CameraSource()) {
    camera->clip = bgm4;
    camera->Play();
  }
}

void AudioController::PlayBgm5() {
  if (game5Bgm) game5Bgm->Play();
}
void AudioController::StopBgm5() {
  if (game5Bgm) game5Bgm->Stop();
}

void AudioController::PlayCombo(int i) {
  // An index outside the list is ignored: with five clips, 0 to 4 play while -1 and 5 do nothing.
  if (i >= 0 && i < static_cast<int>(ComboClip.size()))
    OneShot(ComboClip[static_cast<std::size_t>(i)]);
}
void AudioController::PlayIcon() {
  OneShot(IconClip);
}
void AudioController::PlayStart() {
  OneShot(StartClip);
}
void AudioController::PlayFail() {
  OneShot(FailClip);
}

void AudioController::PlaySingle(std::shared_ptr<AudioClip> clip, float vol) {
  if (Game2Manager::Sound() && clip) OneShot(clip, vol);
}

void AudioController::PlaybtnSfx() {
  OneShot(btnSfx);
}

void AudioController::playVibrate() {
  if (Game2Manager::Vibration()) Application::Vibrate();
}

void AudioController::PlayTimerSound() {
  if (!Game2Manager::Sound() || !audioSource) return;
  // The tick uses the source's own `clip` and Play, not OneShot, so that StopTimerSound can cut it
  // off midway.
  audioSource->clip = timeSfx;
  audioSource->Play();
}

void AudioController::StopTimerSound() {
  if (!audioSource) return;
  // Stops without asking for the sound setting, so the tick ends even if the setting changed
  // meanwhile; the clip is then cleared so that a later Play cannot bring the tick back.
  audioSource->Stop();
  audioSource->clip = nullptr;
}

void AudioController::PlayInGamePlaySound() {
  PlayIfSound(inGamePlaySound);
}
void AudioController::PlayMenuMusic() {
  PlayIfSound(menuMusic);
}
void AudioController::PlayCollectionSound() {
  PlayIfSound(collectableSound);
}
void AudioController::PlayLineIncreaseSound() {
  PlayIfSound(lineIncreaseSound);
}
void AudioController::PlayPlayerFallDown() {
  PlayIfSound(playerfall);
}
void AudioController::PlayMidPointSound() {
  PlayIfSound(midPointSound);
}

void AudioController::StopInGamePlaySound() {
  if (inGamePlaySound) inGamePlaySound->Stop();
}
void AudioController::StopMenuMusic() {
  if (menuMusic) menuMusic->Stop();
}
void AudioController::StopLineIncreaseSound() {
  if (lineIncreaseSound) lineIncreaseSound->Stop();
}

}  // namespace arcade
