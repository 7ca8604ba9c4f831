/*
 * Combines two pause sources into one paused state, tells subscribers when it changes, and paces
 * adverts by counting presses. PauseGame and UnpauseGame each change the flag of their own source,
 * and the game runs again only when both flags are down. The state is static, so callers need no
 * instance.
 */
#include "chinese_food/frame/global_variables_wok.h"

#include "chinese_food/frame/wok_services.h"

namespace wok {

GB_DEFINE_CLASS(GlobalVariables_wok) {
  // Scene-editor bindings pass the source as its number.
  m.Method(
      "PauseGame", +[](int source) {
        // The number is cast unchecked, so the switch statements must cope with values outside the
        // enum.
        GlobalVariables_wok::PauseGame(static_cast<GlobalVariables_wok::PauseSource>(source));
      });
  m.Method(
      "UnpauseGame", +[](int source) {
        GlobalVariables_wok::UnpauseGame(static_cast<GlobalVariables_wok::PauseSource>(source));
      });
  m.Method("ShowHomeNextInterstitial", &GlobalVariables_wok::ShowHomeNextInterstitial);
  m.Method("DisableLog", &GlobalVariables_wok::DisableLog);
  GB_FIELD(bPauseGame);
  GB_FIELD(bPauseUI);
  GB_FIELD(bPauseFakeLoading);
  GB_FIELD(homeFireRate);
  GB_FIELD(nextFireRate);
  GB_FIELD(homeFireCounter);
  GB_FIELD(nextFireCounter);
  GB_FIELD(applicationID);
}

void GlobalVariables_wok::Awake() {
  gb::DontDestroyOnLoad(gameObject());
  applicationID = gb::Application::identifier();
}

void GlobalVariables_wok::PauseGame(PauseSource source) {
  switch (source) {
    case PauseSource::FakeLoading:
      bPauseFakeLoading = true;
      break;
    case PauseSource::UI:
      bPauseUI = true;
      break;
    default:
      // An unknown source sets no flag, so nothing could ever lift a pause it started.
      return;
  }
  // The event marks the step from running to paused; a second source joining an existing pause
  // sets its flag silently.
  if (!bPauseGame) {
    bPauseGame = true;
    OnPauseGame->Invoke();
  }
}

void GlobalVariables_wok::UnpauseGame(PauseSource source) {
  switch (source) {
    case PauseSource::FakeLoading:
      bPauseFakeLoading = false;
      break;
    case PauseSource::UI:
      bPauseUI = false;
      break;
    default:
      break;
  }
  // If UI and FakeLoading both paused, ending UI leaves this true and no event is raised.
  bPauseGame = bPauseUI || bPauseFakeLoading;
  if (bPauseGame) return;
  // The source that ends last picks the event. There is no check that a pause was in force, so an
  // unpause on a running game raises it too.
  if (source == PauseSource::FakeLoading)
    OnFLContinueGame->Invoke();
  else if (source == PauseSource::UI)
    OnUIContinueGame->Invoke();
}

void GlobalVariables_wok::ClearAllPauseEvents() {
  OnPauseGame->RemoveAll();
  OnUIContinueGame->RemoveAll();
  OnFLContinueGame->RemoveAll();
}

void GlobalVariables_wok::ShowHomeNextInterstitial(std::string ID) {
  gb::Static<int>* counter = nullptr;
  int rate = 0;
  if (ID == "home") {
    counter = &homeFireCounter;
    rate = homeFireRate;
  } else if (ID == "next") {
    counter = &nextFireCounter;
    rate = nextFireRate;
  } else {
    gb::Debug::Log("Wrong interstitial ID!");
    return;
  }
  // With a rate of 2, the first press takes the counter from 0 to 1, and the second finds 1 + 1 ==
  // 2, resets it and asks for the advert. A rate of 1 asks on each call.
  if (counter->get() + 1 == rate) {
    *counter = 0;
    wok::ShowInterstitial();
  } else {
    *counter += 1;
  }
}

void GlobalVariables_wok::DisableLog(std::string /*msg*/) {
  gb::Debug::SetLogEnabled(false);
}

}  // namespace wok
