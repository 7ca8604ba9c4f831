/*
 * Opens and closes pop-up panels and keeps the back-key stack in step with them. Opening activates
 * the panel, lets Menu_wok play its animation, records the name in the class-wide activeMenu and,
 * depending on the panel, pushes a back-key entry; closing starts the close animation and pops the
 * last entry. The message and dialog calls write into one shared panel and open it along the same
 * path. A coroutine holds input on the first home visit, and the scene loaders log a message when
 * a name is empty or unknown.
 */
#include "chinese_food/frame/menu_manager_wok.h"

#include <algorithm>

#include "chinese_food/frame/escape_button_manager.h"
#include "chinese_food/frame/menu_wok.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/frame/wok_services.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace wok {

// These strings serve calls by name: Start launches "FirstLoadHold" that way and back-key entries
// carry "ClosePopUpMenuEsc", so a rename has to change both places.
GB_DEFINE_CLASS(MenuManager_wok) {
  m.Method("ShowPopUpMenu", &MenuManager_wok::ShowPopUpMenu);
  m.Method("ClosePopUpMenu", &MenuManager_wok::ClosePopUpMenu);
  m.Method("ClosePopUpMenuEsc", &MenuManager_wok::ClosePopUpMenuEsc);
  m.Method("ShowPopUpMessageTitleText", &MenuManager_wok::ShowPopUpMessageTitleText);
  m.Method("ShowPopUpMessageCustomMessageText",
           &MenuManager_wok::ShowPopUpMessageCustomMessageText);
  m.Method("ShowPopUpDialogTitleText", &MenuManager_wok::ShowPopUpDialogTitleText);
  m.Method("ShowPopUpDialogCustomMessageText", &MenuManager_wok::ShowPopUpDialogCustomMessageText);
  m.Method("ShowMessage", &MenuManager_wok::ShowMessage);
  m.Method("LoadScene", &MenuManager_wok::LoadScene);
  m.Method("LoadSceneAsync", &MenuManager_wok::LoadSceneAsync);
  m.Method("EnableObject", &MenuManager_wok::EnableObject);
  m.Method("DisableObject", &MenuManager_wok::DisableObject);
  m.Method("btnClicked_PlaySound", &MenuManager_wok::btnClicked_PlaySound);
  m.Method("OpenPrivacyPolicyLink", &MenuManager_wok::OpenPrivacyPolicyLink);
  m.Method("BackGame1", &MenuManager_wok::BackGame1);
  m.Method("LevelTransitionOn", &MenuManager_wok::LevelTransitionOn);
  m.Method("LevelTransitionOff", &MenuManager_wok::LevelTransitionOff);
  m.Method("FirstLoadHold", &MenuManager_wok::FirstLoadHold);
  GB_FIELD(activeMenu);
  GB_FIELD(bFirstLoadMainScene);
}

namespace {
const char* kMessagePopUp = "PopUps/PopUpMessage";
const char* kTitlePath = "PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader";
const char* kMessagePath =
    "PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage";
}  // namespace

void MenuManager_wok::Awake() {
  Instance = this;
}

void MenuManager_wok::OnDestroy() {
  // Another manager may have taken Instance in its Awake before this one is destroyed; the test
  // keeps that newer pointer from being wiped.
  if (Instance.get() == this) Instance = nullptr;
}

void MenuManager_wok::Start() {
  // The name is static and outlives a manager, so one left over from the previous scene is cleared
  // here.
  activeMenu = "";
  for (auto& o : disabledObjects)
    if (o) o->SetActive(false);
  if (gb::SceneManager::GetActiveScene().name == "HomeScene_wok" && bFirstLoadMainScene)
    StartCoroutine("FirstLoadHold");
}

gb::CanvasGroup* MenuManager_wok::Blocker() {
  if (!BlockAll) {
    if (gb::SceneObject* o = gb::SceneObject::Find("BlockAll"))
      BlockAll = o->GetComponent<gb::CanvasGroup>();
  }
  return BlockAll.get();
}

// Input is held for 0.5 + 1.1 = 1.6 seconds. The flag drops after the first 0.5, so a player who
// leaves home later than that meets no second hold. The blocker is fetched again after the waits
// instead of keeping a raw pointer across them.
gb::Sequence MenuManager_wok::FirstLoadHold() {
  if (gb::CanvasGroup* g = Blocker()) g->blocksRaycasts = true;
  co_await gb::WaitForSeconds{0.5f};
  bFirstLoadMainScene = false;
  co_await gb::WaitForSeconds{1.1f};
  if (gb::CanvasGroup* g = Blocker()) g->blocksRaycasts = false;
}

void MenuManager_wok::ShowPopUpMenu(gb::SceneObject* menu) {
  if (!menu) return;
  // Menu_wok gets its animator in Awake and OpenMenu skips the triggers without one, so the panel
  // is activated first.
  menu->SetActive(true);
  if (auto* m = menu->GetComponent<Menu_wok>()) m->OpenMenu();
  activeMenu = menu->name();
  if (SoundManager_wok* s = SoundManager_wok::Instance()) s->Play_Sound(s->PopUpShow);
  // The back key confirms on PopUpAreYouSure and closes an ordinary panel; PopUpPause pushes no
  // entry.
  if (menu->name() == "PopUpAreYouSure") {
    EscapeButtonManager::AddEscapeButonFunction("ButtonHomeYesClicked", "");
  } else if (menu->name() != "PopUpPause") {
    // A pop-up opened twice keeps one close entry, or the second would never be closed.
    const std::string entry = "ClosePopUpMenuEsc*" + menu->name();
    // The searched text has to match the stored form, name and argument joined by '*':
    // PopUpMessage gives "ClosePopUpMenuEsc*PopUpMessage".
    auto& stack = EscapeButtonManager::EscapeButonFunctionStack.get();
    if (std::find(stack.begin(), stack.end(), entry) == stack.end())
      EscapeButtonManager::AddEscapeButonFunction("ClosePopUpMenuEsc", menu->name());
  }
  if (MenuManager_wok* mm = Instance.get()) mm->StartCoroutine(mm->ActivateAdFrame(menu));
}

// The panel may be destroyed during the one-frame wait, so it comes as a Ref and is tested
// afterwards.
gb::Sequence MenuManager_wok::ActivateAdFrame(gb::Ref<gb::SceneObject> menu) {
  co_await gb::NextFrame{};
  if (!menu || menu->name() != "PopUpAreYouSure") co_return;
  if (gb::SceneObject* ad = menu->FindChild("AnimationHolder/NativeAdWithCover"))
    ad->SetActive(true);
  if (gb::SceneObject* loading = menu->FindChild("AnimationHolder/NativeAdWithCover/LoadingHolder"))
    loading->SetActive(true);
}

void MenuManager_wok::ClosePopUpMenu(gb::SceneObject* menu) {
  if (!menu) return;
  // Only the animation starts here; the panel stays active until Menu_wok::MenuClosed switches it
  // off.
  if (auto* m = menu->GetComponent<Menu_wok>()) m->CloseMenu();
  // Closing a panel other than the latest one leaves the record alone: open A, open B, close A,
  // and activeMenu is still B.
  if (activeMenu.get() == menu->name()) activeMenu = "";
  if (SoundManager_wok* s = SoundManager_wok::Instance()) s->Play_PopUpHide(0.4f);
  auto& stack = EscapeButtonManager::EscapeButonFunctionStack.get();
  if (!stack.empty()) stack.pop_back();
}

void MenuManager_wok::ClosePopUpMenuEsc(std::string menuName) {
  if (gb::SceneObject* menu = gb::SceneObject::Find(menuName)) ClosePopUpMenu(menu);
}

// Paths start at the manager's own object, and FindChild also reaches inactive panels, so text can
// be set before the pop-up shows.
void MenuManager_wok::SetText(const char* path, const std::string& value) {
  if (gb::SceneObject* o = gameObject()->FindChild(path))
    if (auto* t = o->GetComponent<gb::Text>()) t->text = value;
}

void MenuManager_wok::ShowPopUpMessage(std::string messageTitleText, std::string messageText) {
  SetText(kTitlePath, messageTitleText);
  SetText(kMessagePath, messageText);
  ShowPopUpMenu(gameObject()->FindChild(kMessagePopUp));
}

// Leaves the panel closed. Call it before ShowPopUpMessageCustomMessageText, which does the
// opening, so that the title is already in place.
void MenuManager_wok::ShowPopUpMessageTitleText(std::string messageTitleText) {
  SetText(kTitlePath, messageTitleText);
}

void MenuManager_wok::ShowPopUpMessageCustomMessageText(std::string messageText) {
  SetText(kMessagePath, messageText);
  ShowPopUpMenu(gameObject()->FindChild(kMessagePopUp));
}

void MenuManager_wok::ShowPopUpDialog(std::string messageTitleText, std::string messageText) {
  ShowPopUpMessage(std::move(messageTitleText), std::move(messageText));
}

void MenuManager_wok::ShowPopUpDialogTitleText(std::string messageTitleText) {
  ShowPopUpMessageTitleText(std::move(messageTitleText));
}

void MenuManager_wok::ShowPopUpDialogCustomMessageText(std::string messageText) {
  ShowPopUpMessageCustomMessageText(std::move(messageText));
}

void MenuManager_wok::ShowMessage(std::string message) {
  gb::Debug::Log(message);
}

void MenuManager_wok::LoadScene(std::string levelName) {
  if (levelName.empty()) {
    gb::Debug::Log("Can't load scene: Level name to set");
    return;
  }
  std::string error;
  if (!gb::SceneManager::LoadScene(levelName, &error)) gb::Debug::Log("Can't load scene: " + error);
}

void MenuManager_wok::LoadSceneAsync(std::string levelName) {
  if (levelName.empty()) {
    gb::Debug::Log("Can't load scene: Level name to set");
    return;
  }
  // Checked up front because the asynchronous call below hands back no error text, unlike
  // LoadScene.
  if (!gb::SceneManager::IsInBuild(levelName)) {
    gb::Debug::Log("Can't load scene: Scene '" + levelName +
                   "' couldn't be loaded because it has not been added to the build settings");
    return;
  }
  gb::SceneManager::LoadSceneAsync(levelName);
}

void MenuManager_wok::EnableObject(gb::SceneObject* gameObject) {
  if (gameObject && !gameObject->activeSelf()) gameObject->SetActive(true);
}

void MenuManager_wok::DisableObject(gb::SceneObject* gameObject) {
  if (gameObject && gameObject->activeSelf()) gameObject->SetActive(false);
}

void MenuManager_wok::btnClicked_PlaySound() {
  if (SoundManager_wok* s = SoundManager_wok::Instance()) s->Play_ButtonClick();
}

void MenuManager_wok::OpenPrivacyPolicyLink() {
  gb::Application::OpenURL(wok::PrivacyPolicyLink());
}

void MenuManager_wok::BackGame1() {
  wok::CallUIType();
  wok::LeaveGame();
}

void MenuManager_wok::LevelTransitionOn() {}

void MenuManager_wok::LevelTransitionOff() {}

}  // namespace wok
