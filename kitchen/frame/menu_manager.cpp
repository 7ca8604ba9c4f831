/*
 * Runs the menus, pop-ups, transitions and scene changes of the kitchen's screens. Buttons and
 * animations reach its methods by name, and it finds its own panels by paths below its object.
 * Menus replace one another through currentMenu, while pop-ups open on top and are switched off
 * after a delay. Scene changes with a transition run as coroutines that start the animation, wait,
 * note the scene being left and then load the next.
 */
#include "kitchen/frame/menu_manager.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kitchen/data/game_balance.h"
#include "kitchen/frame/kitchen_services.h"
#include "kitchen/frame/menu.h"
#include "kitchen/frame/sound_manager_chef.h"
#include "launcher/core/global_value.h"
#include "launcher/core/load_launcher_scene.h"

namespace kitchen {

using namespace gb;
namespace {

// Paths from the manager's own object. They must match the scene's hierarchy: a path that finds
// nothing gives null, and the text or button behind it is skipped silently.
const char kMessage[] = "PopUps/PopUpMessage";
const char kMessageTitle[] = "PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader";
const char kMessageText[] =
    "PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextHeader";
const char kMessageOk[] = "PopUps/PopUpMessage/AnimationHolder/Body/ButtonsHolder/ButtonOk";
const char kDialog[] = "PopUps/PopUpDialog";
const char kDialogTitle[] = "PopUps/PopUpDialog/AnimationHolder/Body/HeaderHolder/TextHeader";
const char kDialogText[] =
    "PopUps/PopUpDialog/AnimationHolder/Body/ContentHolder/TextBG/TextHeader";
const char kDialogYes[] = "PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonYes";
const char kDialogNo[] = "PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonNo";

Button* ButtonAt(SceneObject* o) {
  return o ? o->GetComponent<Button>() : nullptr;
}

}  // namespace

// The coroutine names given to StartCoroutine further down are in this list too, so a renamed
// method has to change in both places.
GB_DEFINE_CLASS(MenuManager) {
  m.Method("ShowMenu", &MenuManager::ShowMenu);
  m.Method("CloseMenu", &MenuManager::CloseMenu);
  m.Method("ShowPopUpMenu", &MenuManager::ShowPopUpMenu);
  m.Method("ClosePopUpMenu", &MenuManager::ClosePopUpMenu);
  m.Method("HidePopUp", &MenuManager::HidePopUp);
  m.Method("ShowPopUpMessageTitleText", &MenuManager::ShowPopUpMessageTitleText);
  m.Method("ShowVideoNotReadyPopUp", &MenuManager::ShowVideoNotReadyPopUp);
  m.Method("WatchVideoForCoins", &MenuManager::WatchVideoForCoins);
  m.Method("StartLoading", &MenuManager::StartLoading);
  m.Method("ShowTransition", &MenuManager::ShowTransition);
  m.Method("BlackTransition", &MenuManager::BlackTransition);
  m.Method("LoadSceneWithComingTransition", &MenuManager::LoadSceneWithComingTransition);
  m.Method("LoadSceneWithComingTransitionC", &MenuManager::LoadSceneWithComingTransitionC);
  m.Method("LoadSceneWithComingTransitionAndInterstitial",
           &MenuManager::LoadSceneWithComingTransitionAndInterstitial);
  m.Method("LoadSceneWithComingTransitionAndInterstitialC",
           &MenuManager::LoadSceneWithComingTransitionAndInterstitialC);
  m.Method("LoadScene", &MenuManager::LoadScene);
  m.Method("LoadSceneAsync", &MenuManager::LoadSceneAsync);
  m.Method("EnableObject", &MenuManager::EnableObject);
  m.Method("DisableObject", &MenuManager::DisableObject);
  m.Method("RateNoThanks", &MenuManager::RateNoThanks);
  m.Method("BackGame1", &MenuManager::BackGame1);
  m.Method("Play_ButtonClick", &MenuManager::Play_ButtonClick);
  m.Method("PlayButtonClick", &MenuManager::PlayButtonClick);
  m.Method("PlayButtonClick2", &MenuManager::PlayButtonClick2);
  m.Method("PlayButtonClick3", &MenuManager::PlayButtonClick3);
  m.Method("Play_CashRegisterCloseSound", &MenuManager::Play_CashRegisterCloseSound);
  GB_FIELD(justStarted);
  GB_FIELD(lastScene);
}

SceneObject* MenuManager::Child(const std::string& path) const {
  return gameObject()->FindChild(path);
}

void MenuManager::SetText(const std::string& path, const std::string& text) const {
  if (SceneObject* o = Child(path))
    if (Text* t = o->GetComponent<Text>()) t->SetText(text);
}

void MenuManager::Start() {
  // Entries may be empty, hence the check.
  for (auto& o : disabledObjects)
    if (o) o->SetActive(false);
  justStarted = false;
}

// Shows one menu at a time, hiding the current one first. Null just hides the current menu. An
// object without a Menu component is shown but not remembered, so the next call does not hide it.
void MenuManager::ShowMenu(SceneObject* menu) {
  if (currentMenu) {
    currentMenu->SetIsOpen(false);
    currentMenu->gameObject()->SetActive(false);
  }
  if (!menu) return;
  currentMenu = Ref<Menu>(menu->GetComponent<Menu>());
  // Switched on before SetIsOpen: on first use this is what wakes the Menu, and without its Awake
  // there is no animator to receive the open state.
  menu->SetActive(true);
  if (currentMenu) currentMenu->SetIsOpen(true);
}

// Hides the menu at once, without the delay that pop-ups get.
void MenuManager::CloseMenu(SceneObject* menu) {
  if (!menu) return;
  if (Menu* m = menu->GetComponent<Menu>()) m->SetIsOpen(false);
  menu->SetActive(false);
}

// Leaves other pop-ups open; currentPopUpMenu remembers the latest one. The object is switched on
// before the open state is set, for the same reason as in ShowMenu.
void MenuManager::ShowPopUpMenu(SceneObject* menu) {
  if (!menu) return;
  menu->SetActive(true);
  currentPopUpMenu = Ref<Menu>(menu->GetComponent<Menu>());
  if (currentPopUpMenu) currentPopUpMenu->SetIsOpen(true);
}

void MenuManager::ClosePopUpMenu(SceneObject* menu) {
  StartCoroutine("HidePopUp", Ref<SceneObject>(menu));
}

// Starts the closing animation and switches the object off 1.3 seconds later, so the animation can
// be seen.
Sequence MenuManager::HidePopUp(SceneObject* menu) {
  // Held as a Ref because the object may be destroyed during the wait; it is tested again before
  // it is used.
  Ref<SceneObject> popUp(menu);
  if (!popUp) co_return;
  if (Menu* m = popUp->GetComponent<Menu>()) m->SetIsOpen(false);
  co_await WaitForSeconds{1.3f};
  if (popUp) popUp->SetActive(false);
}

void MenuManager::ShowPopUpMessage(const std::string& title, const std::string& messageText,
                                   delegat okaction) {
  SetText(kMessageTitle, title);
  SetText(kMessageText, messageText);
  if (Button* ok = ButtonAt(Child(kMessageOk))) {
    // The pop-up is shared by all messages, so the previous action is removed first; otherwise one
    // press would run both.
    ok->onClick.RemoveAllListeners();
    // Captures a copy of the action, since the press comes long after this call has returned. An
    // empty action is allowed.
    ok->onClick.AddListener([okaction] {
      if (okaction) okaction();
    });
  }
  ShowPopUpMenu(Child(kMessage));
}

void MenuManager::ShowPopUpMessage(const std::string& title, const std::string& messageText) {
  SetText(kMessageTitle, title);
  SetText(kMessageText, messageText);
  ShowPopUpMenu(Child(kMessage));
}

void MenuManager::ShowPopUpMessageTitleText(const std::string& messageTitleText) {
  SetText(kMessageTitle, messageTitleText);
}

// Clears both buttons, so a dialog opened without actions does not keep those of the one before.
void MenuManager::ShowPopUpDialog(const std::string& dialogTitleText,
                                  const std::string& dialogMessageText) {
  SetText(kDialogTitle, dialogTitleText);
  SetText(kDialogText, dialogMessageText);
  if (Button* yes = ButtonAt(Child(kDialogYes))) yes->onClick.RemoveAllListeners();
  if (Button* no = ButtonAt(Child(kDialogNo))) no->onClick.RemoveAllListeners();
  ShowPopUpMenu(Child(kDialog));
}

void MenuManager::ShowPopUpDialog(const std::string& dialogTitleText,
                                  const std::string& dialogMessageText, delegat yes, delegat no) {
  // Must come before the listeners are added, because this call removes the ones already there.
  ShowPopUpDialog(dialogTitleText, dialogMessageText);
  if (Button* b = ButtonAt(Child(kDialogYes)))
    b->onClick.AddListener([yes] {
      if (yes) yes();
    });
  if (Button* b = ButtonAt(Child(kDialogNo)))
    b->onClick.AddListener([no] {
      if (no) no();
    });
}

void MenuManager::ShowVideoNotReadyPopUp() {
  ShowPopUpMessage("Video not ready.", "Video not ready. Please try again later.");
  IsVideoRewardAvailable();
}

void MenuManager::WatchVideoForCoins() {
  // The offer is made only while the launcher's VideoAppear is 1; with another value the button
  // does nothing.
  if (launcher::GlobalValue::VideoAppear != 1) return;
  Ref<MenuManager> self(this);
  // The text promises 100 coins, so it has to change together with the Add(100) below.
  ShowPopUpDialog(
      "免费视频", "获取100金币",
      [] {
        // The reward is set before the video is requested, so it is in place when the video ends.
        // It replaces earlier listeners, so accepting the offer twice does not pay 200 for one
        // video.
        ReplaceVideoRewardListeners([] {
          // The wallet is looked up when the reward arrives, as the scene and its wallet may have
          // changed by then.
          if (auto* instance = GameBalance::Instance->get()) instance->Add(100);
        });
        CallVideo(12);
      },
      [self] {
        // The manager may have gone with its scene before the press, so the Ref is checked first.
        if (self) self->ClosePopUpMenu(self->Child(kDialog));
      });
}

void MenuManager::StartLoading() {
  SceneObject* loading = Child("LoadingMenu");
  if (!loading) return;
  // Switched on before its animation is played, so that the animator is active.
  loading->SetActive(true);
  if (SceneObject* holder = Child("LoadingMenu/AnimationHolder"))
    if (auto* animator = holder->GetComponent<Animator>()) animator->Play("Arriving");
}

void MenuManager::ShowTransition() {
  SceneObject* transition = Child("Transition");
  if (!transition) return;
  transition->SetActive(true);
  if (auto* animator = transition->GetComponent<Animator>()) animator->SetTrigger("Show");
}

// Sends just the trigger; unlike ShowTransition it does not switch the object on, so that has to
// be active already.
void MenuManager::BlackTransition() {
  if (SceneObject* black = Child("TransitionBlack"))
    if (auto* animator = black->GetComponent<Animator>()) animator->SetTrigger("Show");
}

void MenuManager::LoadSceneWithComingTransition(std::string sceneName) {
  StartCoroutine("LoadSceneWithComingTransitionC", sceneName);
}

// Takes the name by value: the coroutine keeps its own copy through the wait, where a reference
// could outlive the caller's string.
Sequence MenuManager::LoadSceneWithComingTransitionC(std::string sceneName) {
  ShowTransition();
  co_await WaitForSeconds{1.3f};
  // Read before the load, while the scene being left is still the active one.
  lastScene = SceneManager::GetActiveScene().name;
  SceneManager::LoadScene(sceneName);
}

void MenuManager::LoadSceneWithComingTransitionAndInterstitial(std::string sceneName) {
  StartCoroutine("LoadSceneWithComingTransitionAndInterstitialC", sceneName);
}

// Waits 1.0 + 0.3 = 1.3 seconds in all, the same as the plain transition. The advert is requested
// after the first second, and the load follows without waiting for an answer.
Sequence MenuManager::LoadSceneWithComingTransitionAndInterstitialC(std::string sceneName) {
  ShowTransition();
  co_await WaitForSeconds{1.0f};
  lastScene = SceneManager::GetActiveScene().name;
  ShowInterstitial();
  co_await WaitForSeconds{0.3f};
  SceneManager::LoadScene(sceneName);
}

// Loads at once, with no transition, and leaves lastScene unchanged. Failure is logged and the
// present scene stays.
void MenuManager::LoadScene(std::string levelName) {
  if (levelName.empty()) {
    Debug::Log("Can't load scene: Level name to set");
    return;
  }
  std::string error;
  if (!SceneManager::LoadScene(levelName, &error)) Debug::Log("Can't load scene: " + error);
}

void MenuManager::LoadSceneAsync(std::string levelName) {
  if (levelName.empty()) {
    Debug::Log("Can't load scene: Level name to set");
    return;
  }
  if (!SceneManager::IsInBuild(levelName)) {
    std::string error;
    // The name is known not to be in the build, so this call is made for the error text it fills
    // in.
    SceneManager::LoadScene(levelName, &error);
    Debug::Log("Can't load scene: " + error);
    return;
  }
  SceneManager::LoadSceneAsync(levelName);
}

void MenuManager::EnableObject(SceneObject* gameObject) {
  // activeSelf is the object's own switch, so an object that is on under an inactive parent is
  // left alone.
  if (gameObject && !gameObject->activeSelf()) gameObject->SetActive(true);
}

void MenuManager::DisableObject(SceneObject* gameObject) {
  if (gameObject && gameObject->activeSelf()) {
    Debug::Log("Disable Object");
    gameObject->SetActive(false);
  }
}

void MenuManager::RateNoThanks() {
  PlayerPrefs::SetString("RateNoThanks", "clicked");
  // Saved at once, so the answer is kept even if the app is closed right after.
  PlayerPrefs::Save();
}

void MenuManager::BackGame1() {
  // The answer only counts at the next launcher decision.
  CallUIType();
  // Comes last because CallUIType reaches the bridge through the main camera of the scene being
  // left.
  launcher::LeaveGameForLauncher({"SoundManager_chef", "AdsManager_chef"});
}

void MenuManager::Play_ButtonClick() {
  // A scene run without a sound manager stays silent; the other sound methods make the same check.
  if (SoundManager_chef* sound = SoundManager_chef::Instance()) sound->Play_ButtonClick();
}

void MenuManager::PlayButtonClick() {
  Play_ButtonClick();
}

void MenuManager::PlayButtonClick2() {
  if (SoundManager_chef* sound = SoundManager_chef::Instance()) sound->Play_ButtonClick2();
}

void MenuManager::PlayButtonClick3() {
  if (SoundManager_chef* sound = SoundManager_chef::Instance()) sound->Play_ButtonClick3();
}

void MenuManager::Play_CashRegisterCloseSound() {
  if (SoundManager_chef* sound = SoundManager_chef::Instance()) sound->Play_CashRegisterSound();
}

}  // namespace kitchen
