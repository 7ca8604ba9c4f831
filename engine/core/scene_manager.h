#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/async_operation.h"
#include "engine/core/event.h"
#include "engine/core/scene.h"

namespace gb {

// Game code's entry to scene loading. Loads take effect at the start of the next frame.
struct SceneManager {
  // False (and a log line, or `error` filled) when no such scene is in the build.
  static bool LoadScene(std::string_view name, std::string* error = nullptr);
  static bool LoadScene(int buildIndex, std::string* error = nullptr);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static SceneInfo GetActiveScene();
  static int sceneCountInBuildSettings();
  // Whether a scene of that name is in the build.
  static bool IsInBuild(std::string_view name);
  // Fires after a new scene's objects woke and before their first Start.
  static Event<SceneInfo>& sceneLoaded();
};

}  // namespace gb
