/*
 * Runs the canvas of a pizza scene: buttons call its registered methods, which show or hide
 * panels, start the transition or load a scene. Pop-ups open at once through ShowPopUpMenu but
 * close through the coroutine HidePopUp, which leaves time for the closing animation. The Next
 * handlers set the class-wide flag mainSceneToBeLoaded and start the overlay; they load no scene
 * themselves. In the order desk, Update also turns the back key into closing pop-ups or toggling
 * the exit question, with `pressed` and `popupactivated` held until ReleaseBackKey clears them.
 */
#include "pizza/frame/menu_manager_oven.h"

#include "engine/ui/text.h"
#include "launcher/core/load_launcher_scene.h"
#include "pizza/frame/crust_services.h"
#include "pizza/frame/global_variables_oven.h"
#include "pizza/frame/menu_oven.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/frame/sound_manager_crust.h"
#include "pizza/frame/transition_overlay.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(MenuManager_oven) {
  m.Method("EnableObject", &MenuManager_oven::EnableObject);
  m.Method("DisableObject", &MenuManager_oven::DisableObject);
  m.Method("LoadScene", &MenuManager_oven::LoadScene);
  m.Method("LoadSceneAsync", &MenuManager_oven::LoadSceneAsync);
  m.Method("LoadNextScene", &MenuManager_oven::LoadNextScene);
  m.Method("LoadPrevScene", &MenuManager_oven::LoadPrevScene);
  m.Method("GoToNext", &MenuManager_oven::GoToNext);
  m.Method("GoToNextWithoutInterstitial", &MenuManager_oven::GoToNextWithoutInterstitial);
  m.Method("ShowMenu", &MenuManager_oven::ShowMenu);
  m.Method("CloseMenu", &MenuManager_oven::CloseMenu);
  m.Method("ShowPopUpMenu", &MenuManager_oven::ShowPopUpMenu);
  m.Method("ClosePopUpMenu", &MenuManager_oven::ClosePopUpMenu);
  m.Method("ClosePopUpAndNextLvl", &MenuManager_oven::ClosePopUpAndNextLvl);
  m.Method("ClosePopUpA", &MenuManager_oven::ClosePopUpA);
  m.Method("ShowMessage", &MenuManager_oven::ShowMessage);
  m.Method("ShowPopUpMessage", &MenuManager_oven::ShowPopUpMessage);
  m.Method("ShowPopUpDialog", &MenuManager_oven::ShowPopUpDialog);
  m.Method("ShowPopUpMessageTitleText", &MenuManager_oven::ShowPopUpMessageTitleText);
  m.Method("ShowPopUpDialogTitleText", &MenuManager_oven::ShowPopUpDialogTitleText);
  m.Method("ShowPopUpMessageCustomMessageText",
           &MenuManager_oven::ShowPopUpMessageCustomMessageText);
  m.Method("ShowPopUpDialogCustomMessageText", &MenuManager_oven::ShowPopUpDialogCustomMessageText);
  m.Method("ShowStartInterstitial", &MenuManager_oven::ShowStartInterstitial);
  m.Method("ShowExitInterstitial", &MenuManager_oven::ShowExitInterstitial);
  m.Method("ShowHomeDialog", &MenuManager_oven::ShowHomeDialog);
  m.Method("ExitDialogBtnYes", &MenuManager_oven::ExitDialogBtnYes);
  m.Method("EWatchVideo", &MenuManager_oven::EWatchVideo);
  m.Method("QuitApp", &MenuManager_oven::QuitApp);
  m.Method("OpenPrivacyPolicyLink", &MenuManager_oven::OpenPrivacyPolicyLink);
  m.Method("TurnGame2", &MenuManager_oven::TurnGame2);
  m.Method("Next", &MenuManager_oven::Next);
  m.Method("ReturnBackToScene", &MenuManager_oven::ReturnBackToScene);
  m.Method("NextBtnWin", &MenuManager_oven::NextBtnWin);
  m.Method("RestartLevel", &MenuManager_oven::RestartLevel);
  m.Method("watchVideoYes", &MenuManager_oven::watchVideoYes);
  // HidePopUp, ShowInterstitialSoon and ReleaseBackKey are coroutines that StartCoroutine starts
  // by name, so these strings must match the ones passed there.
  m.Method("HidePopUp", &MenuManager_oven::HidePopUp);
  m.Method("ShowInterstitialSoon", &MenuManager_oven::ShowInterstitialSoon);
  m.Method("ReleaseBackKey", &MenuManager_oven::ReleaseBackKey);
  GB_FIELD(popupactivated);
  GB_FIELD(pressed);
}

namespace {
// The paths are relative to the canvas object and must follow its hierarchy: with a wrong path
// SetText changes nothing and reports nothing.
const char* kMessagePopUp = "PopUps/PopUpMessage";
const char* kTitlePath = "PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader";
const char* kMessagePath =
    "PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage";

std::string ActiveSceneName() {
  return SceneManager::GetActiveScene().name;
}

}  // namespace

void MenuManager_oven::Start() {
  // Only the order desk looks this pop-up up. Where the reference is null, the two interstitial
  // methods do nothing, because ShowPopUpMenu ignores null.
  if (ActiveSceneName() == "MainScene")
    crossPromotionInterstitial = gameObject()->FindChild("PopUps/PopUpInterstitial");
  for (auto& o : disabledObjects)
    if (o) o->SetActive(false);
}

void MenuManager_oven::Update() {
  // GetKey stays true while the key is held, so `pressed` is what limits it to one action. A key
  // held on acts again once ReleaseBackKey has run.
  if (!Input::GetKey(KeyCode::Escape) || ActiveSceneName() != "MainScene" || pressed) return;
  Debug::Log("ESC");
  pressed = true;
  SceneObject* canvas = SceneObject::Find("Canvas");
  MenuManager_oven* menus = canvas ? canvas->GetComponent<MenuManager_oven>() : nullptr;
  if (SceneObject* popUps = SceneObject::Find("Canvas/PopUps")) {
    // A snapshot: closing changes nothing of the list, but a listener might.
    const std::vector<SceneObject*> children = popUps->children();
    for (SceneObject* child : children) {
      // The exit question is left out here because the block below toggles it; counting it as an
      // open pop-up would keep that block from running.
      if (!child->activeSelf() || child->name() == "exitpopup") continue;
      popupactivated = true;
      if (menus) menus->ClosePopUpMenu(child);
      Debug::Log("ESC pop");
    }
  }
  // The exit question is reached only if no other pop-up was open. One press therefore closes the
  // message pop-up, and a later one opens the question.
  if (!popupactivated) {
    for (auto& o : disabledObjects) {
      if (!o || o->name() != "exitpopup") continue;
      if (o->activeSelf()) {
        ClosePopUpMenu(o.get());
      } else {
        ShowPopUpMenu(o.get());
        Debug::Log("ESC ESC");
      }
    }
  }
  // Started after every accepted press, even one that found nothing to close or open; otherwise
  // `pressed` would stay true and the key would be dead for the rest of the scene.
  StartCoroutine("ReleaseBackKey");
}

Sequence MenuManager_oven::ReleaseBackKey() {
  // Longer than the 1.2 s of HidePopUp, so a pop-up closed by the last press is already inactive
  // when the key counts again and is not taken for an open one.
  co_await WaitForSeconds{1.5f};
  popupactivated = false;
  pressed = false;
}

void MenuManager_oven::EnableObject(SceneObject* o) {
  if (o && !o->activeSelf()) o->SetActive(true);
}

void MenuManager_oven::DisableObject(SceneObject* o) {
  if (o && o->activeSelf()) o->SetActive(false);
}

void MenuManager_oven::LoadScene(std::string levelName) {
  if (levelName.empty()) {
    Debug::Log("Can't load scene: Level name to set");
    return;
  }
  std::string error;
  // A failed load is only logged, with the reason the engine puts into `error`; the current scene
  // goes on.
  if (!SceneManager::LoadScene(levelName, &error)) Debug::Log("Can't load scene: " + error);
}

void MenuManager_oven::LoadSceneAsync(std::string levelName) {
  if (levelName.empty()) {
    Debug::Log("Can't load scene: Level name to set");
    return;
  }
  // The asynchronous call hands back no error here, so the name is checked against the build list
  // beforehand.
  if (!SceneManager::IsInBuild(levelName)) {
    Debug::Log("Can't load scene: Scene '" + LogExcerpt(levelName) +
               "' couldn't be loaded because it has not been added to the build settings");
    return;
  }
  SceneManager::LoadSceneAsync(levelName);
}

// The order desk names its successor, while the other scenes go one up in the build order. The
// scene order in the build settings is thus part of the game's flow.
void MenuManager_oven::LoadNextScene() {
  if (ActiveSceneName() == "MainScene")
    SceneManager::LoadScene("MakeDough");
  else
    SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex + 1);
}

void MenuManager_oven::LoadPrevScene() {
  const std::string scene = ActiveSceneName();
  // The order desk and the delivery have no way back; elsewhere the build index goes down by one,
  // as from "BakeAndSeasonings" to "CheesesAndToppings".
  if (scene == "MainScene" || scene == "checkOrderAndDeliverPizza") return;
  SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex - 1);
}

void MenuManager_oven::GoToNext() {
  PlayClick();
  // Cleared first, since an earlier request for the order desk would otherwise still decide where
  // this transition ends.
  GlobalVariables_oven::mainSceneToBeLoaded = false;
  PlayTransitionOverlay("TransitionShow");
  const std::string scene = ActiveSceneName();
  if (scene == "MakeSauce" || scene == "CheesesAndToppings") {
    // The coroutine is started first but waits half a second, so the request of CallShowAds below
    // goes out before the interstitial. "MakeDough" makes only the immediate request, and the
    // remaining scenes make none.
    StartCoroutine("ShowInterstitialSoon");
    CallShowAds();
  } else if (scene == "MakeDough") {
    CallShowAds();
  }
}

Sequence MenuManager_oven::ShowInterstitialSoon() {
  co_await WaitForSeconds{0.5f};
  ShowInterstitial();
}

void MenuManager_oven::GoToNextWithoutInterstitial() {
  PlayClick();
  // Despite the name, this differs from GoToNext in its target too: the transition ends in the
  // order desk, not in the next step.
  GlobalVariables_oven::mainSceneToBeLoaded = true;
  PlayTransitionOverlay("TransitionShow");
}

void MenuManager_oven::ShowMenu(SceneObject* menu) {
  // The previous panel only gets its closing animation and is not switched off here. With a null
  // menu that is all that happens, and `currentMenu` keeps pointing to it.
  if (Menu_oven* current = currentMenu.get()) current->SetIsOpen(false);
  if (!menu) return;
  // Activation comes before SetIsOpen because Menu_oven takes its animator in Awake, and without
  // an animator SetIsOpen has no effect.
  menu->SetActive(true);
  currentMenu = menu->GetComponent<Menu_oven>();
  if (Menu_oven* m = currentMenu.get()) m->SetIsOpen(true);
}

void MenuManager_oven::CloseMenu(SceneObject* menu) {
  if (!menu) return;
  if (auto* m = menu->GetComponent<Menu_oven>()) m->SetIsOpen(false);
  // Switched off in the same call, unlike a pop-up, which stays active for its closing animation.
  menu->SetActive(false);
}

void MenuManager_oven::ShowPopUpMenu(SceneObject* menu) {
  if (!menu) return;
  menu->SetActive(true);
  // A pop-up that is already open is not closed by this, so several can be shown together; the
  // reference holds the latest one, or null if it has no Menu_oven.
  currentPopUpMenu = menu->GetComponent<Menu_oven>();
  if (Menu_oven* m = currentPopUpMenu.get()) m->SetIsOpen(true);
}

void MenuManager_oven::ClosePopUpMenu(SceneObject* menu) {
  // The object is passed on as a Ref, so the coroutine gets a handle and not a bare pointer.
  if (menu) StartCoroutine("HidePopUp", Ref<SceneObject>(menu));
}

void MenuManager_oven::ClosePopUpAndNextLvl(SceneObject* menu) {
  ClosePopUpMenu(menu);
}

Sequence MenuManager_oven::HidePopUp(SceneObject* menu) {
  // The first segment runs inside the start: the handle is taken before any wait.
  Ref<SceneObject> popUp = menu;
  if (!popUp) co_return;
  if (auto* m = popUp->GetComponent<Menu_oven>()) m->SetIsOpen(false);
  co_await WaitForSeconds{1.2f};
  // Tested again because the object may have been destroyed during the wait, for example by a
  // scene change.
  if (popUp) popUp->SetActive(false);
}

void MenuManager_oven::ClosePopUpA(SceneObject* g) {
  // Hides the object at once, without the closing animation or the delay of ClosePopUpMenu.
  if (g) g->SetActive(false);
}

void MenuManager_oven::ShowMessage(std::string message) {
  Debug::Log(message);
}

void MenuManager_oven::SetText(const char* path, const std::string& text) {
  if (SceneObject* o = gameObject()->FindChild(path))
    if (auto* t = o->GetComponent<Text>()) t->text = text;
}

void MenuManager_oven::ShowPopUpMessage(std::string messageTitleText, std::string messageText) {
  // Both texts are written before the pop-up is shown, so it never opens with the previous
  // message.
  SetText(kTitlePath, messageTitleText);
  SetText(kMessagePath, messageText);
  ShowPopUpMenu(gameObject()->FindChild(kMessagePopUp));
}

void MenuManager_oven::ShowPopUpDialog(std::string dialogTitleText, std::string dialogMessageText) {
  ShowPopUpMessage(std::move(dialogTitleText), std::move(dialogMessageText));
}

void MenuManager_oven::ShowPopUpMessageTitleText(std::string messageTitleText) {
  // Sets the title only and opens nothing. ShowPopUpMessageCustomMessageText does open the pop-up,
  // so a custom title has to be set before it; otherwise the last title stays.
  SetText(kTitlePath, messageTitleText);
}

void MenuManager_oven::ShowPopUpDialogTitleText(std::string dialogTitleText) {
  ShowPopUpMessageTitleText(std::move(dialogTitleText));
}

void MenuManager_oven::ShowPopUpMessageCustomMessageText(std::string messageText) {
  SetText(kMessagePath, messageText);
  ShowPopUpMenu(gameObject()->FindChild(kMessagePopUp));
}

void MenuManager_oven::ShowPopUpDialogCustomMessageText(std::string dialogMessageText) {
  ShowPopUpMessageCustomMessageText(std::move(dialogMessageText));
}

void MenuManager_oven::ShowStartInterstitial() {
  ShowPopUpMenu(crossPromotionInterstitial.get());
}

void MenuManager_oven::ShowExitInterstitial() {
  ShowPopUpMenu(crossPromotionInterstitial.get());
}

void MenuManager_oven::ShowHomeDialog() {
  ShowPopUpMenu(gameObject()->FindChild("PopUps/PopUpBackToHome"));
}

void MenuManager_oven::ExitDialogBtnYes(SceneObject* popUp) {
  // This only closes the dialog and fades the music out; leaving for the launcher is the work of
  // TurnGame2.
  ClosePopUpMenu(popUp);
  // Twice, as the dialog always did: two fades on one source end as one.
  if (SoundManager_crust* s = SoundManager_crust::Instance()) {
    s->Stop_GameplayMusic();
    s->Stop_GameplayMusic();
  }
}

void MenuManager_oven::EWatchVideo(SceneObject* popUp) {
  Debug::Log("WATCH");
  Debug::Log("Evo ga video");
  ClosePopUpMenu(popUp);
}

void MenuManager_oven::QuitApp() {
  Application::Quit();
}

void MenuManager_oven::OpenPrivacyPolicyLink() {
  PlayClick();
  Application::OpenURL(PrivacyPolicyLink());
}

void MenuManager_oven::TurnGame2() {
  // The answer only counts at a later launcher decision.
  CallUIType();
  // The named objects outlive scene loads, so they have to be listed to go away with the game.
  // GlobalVariables_oven is not listed and stays.
  launcher::LeaveGameForLauncher({"SoundManager_crust", "GameMenager_crust", "AdsManager_crust"});
}

void MenuManager_oven::Next() {
  Debug::Log("EEEEEEEEEEEEEEEEEEEEEE");
}

}  // namespace pizza
