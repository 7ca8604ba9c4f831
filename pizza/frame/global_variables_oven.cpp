/*
 * Registers the flow flags and the log switch by name and keeps their object alive when another
 * scene is loaded.
 */
#include "pizza/frame/global_variables_oven.h"

namespace pizza {

GB_DEFINE_CLASS(GlobalVariables_oven) {
  m.Method("DisableLog", &GlobalVariables_oven::DisableLog);
  GB_FIELD(mainsceneloaded);
  GB_FIELD(takeAnotherOrder);
  GB_FIELD(mainSceneToBeLoaded);
}

void GlobalVariables_oven::Awake() {
  gb::DontDestroyOnLoad(gameObject());
}

void GlobalVariables_oven::DisableLog() {
  gb::Debug::SetLogEnabled(false);
}

}  // namespace pizza
