/*
 * Start asks the host for a value and queues LoadMain by its registered name, so the scene change
 * never waits for the answer.
 */
#include "app/demo/demo_boot.h"

namespace gb::app {

GB_DEFINE_CLASS(DemoBoot) {
  m.Method("GetUIType", &DemoBoot::GetUIType);
  m.Method("LoadMain", &DemoBoot::LoadMain);
}

void DemoBoot::Start() {
  Debug::Log("Demo start");
  HostActivity::Call("get_UI_Type");
  Invoke("LoadMain", loadDelay);
}

void DemoBoot::GetUIType(std::string value) {
  Debug::Log("UI type " + value);
}

void DemoBoot::LoadMain() {
  SceneManager::LoadScene(1);
}

}  // namespace gb::app
