/*
 * Start schedules GotoNext by its string name, which must stay registered for the timed call to
 * find it.
 */
#include "launcher/shell/loading_ui_type.h"

namespace launcher {

using namespace gb;

GB_DEFINE_CLASS(LoadingUIType) {
  m.Method("GotoNext", &LoadingUIType::GotoNext);
}

void LoadingUIType::Start() {
  Invoke("GotoNext", 3.0f);
}

void LoadingUIType::GotoNext() {
  SceneManager::LoadScene("MainMenu");
}

}  // namespace launcher
