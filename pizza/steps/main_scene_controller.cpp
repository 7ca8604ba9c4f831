/*
 * Runs the order desk from entering the scene to leaving with an order. Start picks a customer and
 * keeps the phone locked; BtnPlay, or Start itself on a visit for another order, starts
 * waitFor3Sec, which rings the phone and begins the hint loop. PhoneTap ends the ringing and
 * brings in the customer with a random recipe, and TakeOrder hands that recipe to the manager and
 * starts the way out. What must outlast the scene, such as the previous customer and the
 * first-visit flag, is kept in the manager and in GlobalVariables_oven.
 */
#include "pizza/steps/main_scene_controller.h"

#include <sstream>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/global_variables_oven.h"
#include "pizza/frame/menu_manager_oven.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/frame/sound_manager_crust.h"
#include "pizza/frame/transition_overlay.h"
#include "pizza/steps/on_main_scene_script_for_move_objects.h"

namespace pizza {

using namespace gb;

// StartCoroutine takes its sequence as a string, so renaming a sequence means changing it here and
// in those calls.
GB_DEFINE_CLASS(MainSceneController) {
  m.Method("BtnPlay", &MainSceneController::BtnPlay);
  m.Method("PhoneTap", &MainSceneController::PhoneTap);
  m.Method("TakeOrder", &MainSceneController::TakeOrder);
  m.Method("startCourutineWaitFor3Sec", &MainSceneController::startCourutineWaitFor3Sec);
  m.Method("startRingingPhone", &MainSceneController::startRingingPhone);
  m.Method("stopRingingPhone", &MainSceneController::stopRingingPhone);
  m.Method("waitFor3Sec", &MainSceneController::waitFor3Sec);
  m.Method("wait7sec", &MainSceneController::wait7sec);
  m.Method("TitleIntro", &MainSceneController::TitleIntro);
  m.Method("WaitAndLoadNext", &MainSceneController::WaitAndLoadNext);
  m.Method("ShowTransitionAfterSec", &MainSceneController::ShowTransitionAfterSec);
  GB_FIELD(counter);
  GB_FIELD(startPosOfTut);
  GB_FIELD(tutorialDisabled);
  GB_FIELD(playClicked);
}

namespace {

// The exact comparison works because 0.75 has an exact float value; other ratios are printed as
// numbers, such as 0.5625 for 1080 x 1920.
std::string AspectText(float aspect) {
  if (aspect == 0.75f) return "3:4";
  std::ostringstream out;
  out << aspect;
  return out.str();
}

}  // namespace

void MainSceneController::Start() {
  GameMenager_crust* manager = Manager();
  // Must be read before the flag is set further down; the other way round, the first visit would
  // lose its phone hint too.
  if (manager && manager->MainSceneAlreadyLoadedOnce) tutorialDisabled = true;
  if (SoundManager_crust::soundOn == 0 && soundBtn)
    if (SceneObject* off = soundBtn->FindChild("SoundOff")) off->SetActive(true);
  if (SoundManager_crust* sound = SoundManager_crust::Instance()) {
    // Straight on the sources: the music switch does not hold them back.
    if (AudioSource* music = sound->gameplayMusic.get()) {
      music->Play();
      music->loop = true;
    }
    if (AudioSource* menu = sound->menuMusic.get()) menu->Stop();
  }
  Input::SetMultiTouchEnabled(false);
  if (tutorialForPhone) startPosOfTut = tutorialForPhone->transform().position();
  if (manager) manager->indexOfScene = 1;
  TakeRandomChar();
  SetPhoneButton(false);
  // mainsceneloaded is set only at the end of Start, so the first visit skips this block.
  if (GlobalVariables_oven::mainsceneloaded) {
    Debug::Log("Ponovo smo na main sceni 2");
    PlayTransitionOverlay("TransitionHide");
    if (GlobalVariables_oven::takeAnotherOrder) {
      SetActive(ShineLogo, false);
      SetActive(playBtn, false);
      SetActive(logo, false);
      // With the title skipped, nothing slides the sound button in, so it is put straight on its
      // point.
      if (soundBtn)
        if (auto* mover = soundBtn->GetComponent<OnMainSceneScriptForMoveObjects>();
            mover && mover->pointForStart)
          soundBtn->transform().SetPosition(mover->pointForStart->transform().position());
      StartCoroutine("waitFor3Sec");
    }
    // Cleared once used, so that a later visit does not skip the title because of an old request.
    GlobalVariables_oven::takeAnotherOrder = false;
  }
  if (manager && !manager->MainSceneAlreadyLoadedOnce) {
    manager->MainSceneAlreadyLoadedOnce = true;
    StartCoroutine("TitleIntro");
  }
  if (Camera* camera = GetComponent<Camera>()) Debug::Log(AspectText(camera->aspect()));
  GlobalVariables_oven::mainsceneloaded = true;
}

// An object that is null, inactive or without a mover is skipped silently, so callers need no
// checks of their own.
void MainSceneController::Slide(SceneObject* object, const char* sequence) {
  if (!object || !object->activeInHierarchy()) return;
  if (auto* mover = object->GetComponent<OnMainSceneScriptForMoveObjects>())
    mover->StartCoroutine(sequence);
}

Sequence MainSceneController::TitleIntro() {
  co_await WaitForEndOfFrame{};
  if (!menuWithBtns) co_return;
  const std::vector<SceneObject*> buttons = menuWithBtns->children();
  for (SceneObject* button : buttons)
    if (button->activeSelf()) Slide(button, "moveObjectToScene");
}

void MainSceneController::BtnPlay() {
  playClicked = true;
  PlayClick();
  SetActive(ShineLogo, false);
  if (logo && logo->activeSelf()) Slide(logo.get(), "moveObject");
  if (menuWithBtns) {
    const std::vector<SceneObject*> buttons = menuWithBtns->children();
    for (SceneObject* button : buttons)
      if (button->activeSelf()) Slide(button, "moveObject");
  }
  StartCoroutine("waitFor3Sec");
}

void MainSceneController::startCourutineWaitFor3Sec() {
  StartCoroutine("waitFor3Sec");
}

void MainSceneController::SetPhoneSound(bool on) {
  if (!phonepart1) return;
  if (auto* source = phonepart1->GetComponent<AudioSource>()) source->SetEnabled(on);
}

void MainSceneController::SetPhoneButton(bool interactable) {
  if (!phonepart1) return;
  if (auto* button = phonepart1->GetComponent<Button>()) button->interactable = interactable;
}

void MainSceneController::startRingingPhone() {
  if (playClicked && SoundManager_crust::soundOn == 1) SetPhoneSound(true);
}

void MainSceneController::stopRingingPhone() {
  SetPhoneSound(false);
}

// The bool on phonepart1's animator is the only record of whether the phone rings; phonepart2 just
// copies it. Since this is a toggle, callers must alternate: waitFor3Sec turns the ringing on and
// PhoneTap turns it off. With the sound switched off the phone still moves, but silently.
void MainSceneController::ToggleRinging() {
  auto* ring1 = phonepart1 ? phonepart1->GetComponent<Animator>() : nullptr;
  auto* ring2 = phonepart2 ? phonepart2->GetComponent<Animator>() : nullptr;
  const bool ringing = ring1 && ring1->GetBool("ringing");
  if (ringing) {
    SetPhoneSound(false);
  } else if (SoundManager_crust::soundOn == 1) {
    SetPhoneSound(true);
  }
  if (ring1) ring1->SetBool("ringing", !ringing);
  if (ring2) ring2->SetBool("ringing", !ringing);
}

Sequence MainSceneController::waitFor3Sec() {
  co_await WaitForSeconds{2.0f};
  ToggleRinging();
  SetPhoneButton(true);
  StartCoroutine("wait7sec");
}

Sequence MainSceneController::wait7sec() {
  while (!tutorialDisabled) {
    SetActive(tutorialForPhone, false);
    // counter starts at 6, so the first hint comes after one second. It is then reset to 0, which
    // gives seven waits, and with the one-second pulse a hint every eight seconds.
    while (counter <= 6) {
      co_await WaitForSeconds{1.0f};
      ++counter;
    }
    counter = 0;
    // Checked again because the phone may have been tapped during the count; without this the hand
    // would reappear after the tap.
    if (tutorialDisabled || !tutorialForPhone) co_return;
    // The pulse: the hand shrinks for half a second, then grows back towards its size.
    tutorialForPhone->transform().SetPosition(startPosOfTut);
    tutorialForPhone->SetActive(true);
    float elapsed = 0;
    while (elapsed < 1 && tutorialForPhone) {
      elapsed += Time::deltaTime();
      Transform& hand = tutorialForPhone->transform();
      const Vector3 s = hand.localScale;
      if (elapsed < 0.5f) {
        // The step is per frame, not per second: at 60 frames a second about 30 steps take the
        // scale from 1 to roughly 0.7, and the second half brings it back. Growth stops once an
        // axis reaches 1.03.
        hand.localScale = s - Vector3(0.01f, 0.01f, 0.01f);
      } else if (s.x < 1.03f && s.y < 1.03f && s.z < 1.03f) {
        hand.localScale = s + Vector3(0.01f, 0.01f, 0.01f);
      }
      co_await NextFrame{};
    }
  }
}

void MainSceneController::PhoneTap() {
  PlayClick();
  tutorialDisabled = true;
  SetActive(tutorialForPhone, false);
  SetPhoneButton(false);
  for (const Ref<SceneObject>& part : {phonepart1, phonepart2})
    if (part)
      if (auto* a = part->GetComponent<Animator>()) a->SetEnabled(false);
  // The animators are already disabled, but they still hold the "ringing" bool, which this call
  // reads and clears.
  ToggleRinging();
  Slide(character.get(), "moveObjectToScene");
  GetRandomOrder();
  Slide(orderDialogCloud.get(), "moveObjectToScene");
}

void MainSceneController::GetRandomOrder() {
  GameMenager_crust* manager = Manager();
  if (!manager || !manager->orders) return;
  // Kept in the member because TakeOrder later stores this same pointer as the ordered pizza.
  pizza = manager->orders->returnRandomPizza();
  if (!pizza || !orderDialogCloud) return;
  if (SceneObject* second = orderDialogCloud->GetChild(1))
    if (auto* text = second->GetComponent<Text>()) text->text = RecipeText(*pizza);
}

void MainSceneController::TakeOrder() {
  PlayClick();
  GameMenager_crust* manager = Manager();
  if (manager && pizza) manager->orderedPizza = pizza;
  Slide(orderDialogCloud.get(), "moveObject");
  Slide(character.get(), "moveObject");
  StartCoroutine("WaitAndLoadNext");
  if (manager) {
    // Only the lists the player adds to are emptied; other fields, such as bakedOption, keep their
    // old value until a later step overwrites it.
    manager->pizza.cheeses.clear();
    manager->pizza.toppings.clear();
    manager->pizza.seasoning.clear();
  }
  StartCoroutine("ShowTransitionAfterSec");
}

Sequence MainSceneController::WaitAndLoadNext() {
  Debug::Log("WaitAndLOadNExT");
  co_await WaitForSeconds{2.0f};
  if (SceneObject* c = SceneObject::Find("Canvas"))
    if (auto* menus = c->GetComponent<MenuManager_oven>()) menus->LoadNextScene();
}

Sequence MainSceneController::ShowTransitionAfterSec() {
  co_await WaitForSeconds{1.0f};
  PlayTransitionOverlay("TransitionShow");
}

// Halving gives each customer but the last two draws. With three customers r is 0 to 3 and gives
// 0, 0, 1, 1; if the previous one was 1, those last two draws become 2. The last customer
// therefore appears only in place of a repeat of the one before.
int MainSceneController::CustomerFromDraw(int r, int lastOne, const Characters& chars) {
  const int drawn = r / 2;
  if (lastOne == -1 || lastOne != drawn) return drawn;
  return chars.returnNext(lastOne);
}

void MainSceneController::TakeRandomChar() {
  if (character) Destroy(character.get());
  GameMenager_crust* manager = Manager();
  if (!charsPrefabs || charsPrefabs->chars.empty() || !manager) return;
  const int n = static_cast<int>(charsPrefabs->chars.size());
  SystemRandom random;
  const int index =
      CustomerFromDraw(random.Next(0, 2 * n - 2), manager->lastOneIndexOfChars, *charsPrefabs);
  manager->charPrefabIndex = index;
  manager->lastOneIndexOfChars = index;
  SceneObject* made =
      charsPrefabs->chars[static_cast<std::size_t>(index)].Instantiate(canvas.get());
  if (!made) return;
  made->transform().localScale = Vector3::one();
  made->SetSiblingIndex(2);
  if (PosForPrefabInst) made->transform().SetPosition(PosForPrefabInst->transform().position());
  character = made;
}

}  // namespace pizza
