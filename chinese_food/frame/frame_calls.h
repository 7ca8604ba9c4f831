#pragma once

#include <string>

#include "engine/engine.h"

namespace wok {

// The frame services the tools call, each skipped when its service is missing: the sound
// service's sources by name, the tutorial pointer, and named messages to the main camera.
class FrameCalls {
 public:
  FrameCalls() = delete;

  // `Play_Sound`: plays the source unless it is already playing.
  static void PlaySound(const std::string& source);
  // `StopAndPlay_Sound`: restarts the source.
  static void StopAndPlaySound(const std::string& source);
  // `Stop_Sound`.
  static void StopSound(const std::string& source);
  static void PlayButtonClick();
  static bool SoundServiceExists();

  static void StopTutorial();
  static void ShowTutorial(int phase);

  // Named message to the main camera's components.
  static bool SendToMainCamera(const std::string& method, const gb::MethodArg& arg,
                               bool requireReceiver);
  static gb::SceneObject* MainCamera();
};

}  // namespace wok
