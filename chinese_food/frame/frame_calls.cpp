/*
 * Passes sound, tutorial and camera-message requests on to whichever service exists at the moment
 * of the call, and does nothing when it is missing. A sound name is first turned into a source by
 * the sound service itself. The pointers are fetched anew on each call, so no call relies on one
 * kept from before.
 */
#include "chinese_food/frame/frame_calls.h"

#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/frame/tutorial.h"

using namespace gb;

namespace wok {

void FrameCalls::PlaySound(const std::string& source) {
  if (SoundManager_wok* s = SoundManager_wok::Instance()) s->Play_Sound(s->Source(source));
}

void FrameCalls::StopAndPlaySound(const std::string& source) {
  if (SoundManager_wok* s = SoundManager_wok::Instance()) s->StopAndPlay_Sound(s->Source(source));
}

void FrameCalls::StopSound(const std::string& source) {
  if (SoundManager_wok* s = SoundManager_wok::Instance()) s->Stop_Sound(s->Source(source));
}

void FrameCalls::PlayButtonClick() {
  if (SoundManager_wok* s = SoundManager_wok::Instance()) s->Play_ButtonClick();
}

bool FrameCalls::SoundServiceExists() {
  return SoundManager_wok::Instance() != nullptr;
}

void FrameCalls::StopTutorial() {
  if (Tutorial* t = Tutorial::Instance.get().get()) t->StopTutorial();
}

void FrameCalls::ShowTutorial(int phase) {
  if (Tutorial* t = Tutorial::Instance.get().get()) t->ShowTutorial(phase);
}

SceneObject* FrameCalls::MainCamera() {
  return MainCameraObject();
}

// Without a main camera the result is false, and an error is logged only if the caller required a
// receiver. Otherwise the result is whatever SendMessage returns.
bool FrameCalls::SendToMainCamera(const std::string& method, const MethodArg& arg,
                                  bool requireReceiver) {
  SceneObject* cam = MainCamera();
  if (!cam) {
    if (requireReceiver) Debug::LogError("SendMessage " + method + " has no receiver!");
    return false;
  }
  return cam->SendMessage(method, arg,
                          requireReceiver ? SendMessageOptions::RequireReceiver
                                          : SendMessageOptions::DontRequireReceiver);
}

}  // namespace wok
