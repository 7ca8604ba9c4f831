/*
 * Runs its wait as a coroutine started by registered name; the wait is game time, so a time scale
 * of 0 holds it.
 */
#include "launcher/shell/intro_loading.h"

namespace launcher {

using namespace gb;

GB_DEFINE_CLASS(IntroLoading) {
  m.Method("LoadAfterWait", &IntroLoading::LoadAfterWait);
}

void IntroLoading::Start() {
  StartCoroutine("LoadAfterWait");
}

Sequence IntroLoading::LoadAfterWait() {
  co_await WaitForSeconds{3.0f};
  SceneManager::LoadScene("Splash");
}

}  // namespace launcher
