/*
 * Awake instantiates the GameMaster template only while no instance is registered, so a scene
 * entered later adds no second one. Start then reports the scene's name to the job worker, if one
 * exists and has a handler set.
 */
#include "arcade/knife/base_controller.h"

#include "arcade/knife/game_master.h"
#include "arcade/knife/job_worker.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(BaseController) {
  GB_FIELD(sceneName);
  m.Method("SavePrefs", &BaseController::SavePrefs);
}

void BaseController::Awake() {
  if (!GameMaster::instance.get() && gameMaster) Instantiate(gameMaster.get());
}

void BaseController::Start() {
  JobWorker* worker = JobWorker::instance.get().get();
  if (worker && worker->onEnterScene) worker->onEnterScene(sceneName);
}

void BaseController::OnApplicationPause(bool) {
  Debug::Log("On Application Pause");
}

Sequence BaseController::SavePrefs() {
  for (;;) {
    co_await WaitForSeconds{5};
    PlayerPrefs::Save();
  }
}

}  // namespace arcade
