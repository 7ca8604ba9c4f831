#pragma once

#include <string_view>

#include "engine/engine.h"

namespace pizza {

class GameMenager_crust;

// The manager of this visit of the game (`GameMenager_crust::instance`); null before an entry.
GameMenager_crust* Manager();
// The ordinary click of the game's sound service, when there is one.
void PlayClick();
// The active scene is the one of that name (the bowl tools serve the dough and the sauce step).
bool ActiveSceneIs(std::string_view name);
// Switches the object on or off, when there is one.
void SetActive(const gb::Ref<gb::SceneObject>& o, bool on);
// The component of type T on the object, or on the main camera's (a scene's controller).
template <class T>
T* On(const gb::Ref<gb::SceneObject>& o) {
  return o ? o->GetComponent<T>() : nullptr;
}
template <class T>
T* OnMainCamera() {
  gb::SceneObject* camera = gb::MainCameraObject();
  return camera ? camera->GetComponent<T>() : nullptr;
}

}  // namespace pizza
