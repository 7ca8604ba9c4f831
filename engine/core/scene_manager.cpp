/*
 * Hands scene requests to the current engine, looked up on each call. Without an engine, loads
 * report false or null, the active scene reads as an invalid SceneInfo and the scene count is
 * zero.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/internal/engine.h"

namespace gb {

namespace {
Engine* E() { return Engine::current(); }
}

bool SceneManager::LoadScene(std::string_view name, std::string* error) {
  return E() && E()->LoadScene(name, error);
}
bool SceneManager::LoadScene(int buildIndex, std::string* error) {
  return E() && E()->LoadScene(buildIndex, error);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  return E() ? E()->LoadSceneAsync(name) : nullptr;
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return E() ? E()->LoadSceneAsync(buildIndex) : nullptr;
}
SceneInfo SceneManager::GetActiveScene() { return E() ? E()->activeScene() : SceneInfo{}; }
int SceneManager::sceneCountInBuildSettings() { return E() ? E()->sceneRegistry().count() : 0; }
bool SceneManager::IsInBuild(std::string_view name) {
  return E() && E()->sceneRegistry().Find(name) != nullptr;
}
Event<SceneInfo>& SceneManager::sceneLoaded() {
  // A stand-by so that a reference can be returned without an engine; such calls all share it.
  static Event<SceneInfo> none;
  return E() ? E()->sceneLoaded() : none;
}

}  // namespace gb
