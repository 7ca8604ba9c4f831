/*
 * Keeps one apple counter alive across the knife scenes and sends balance changes to its label.
 * Awake claims the shared static reference, installs a write hook on GlobalValue and looks the
 * label up by object path. Update destroys the object once another scene is active, and OnDestroy
 * releases the reference so that a later visit can claim it again.
 */
#include "arcade/knife/general_function.h"

#include "arcade/frame/box_rules.h"
#include "arcade/knife/c_utils.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;
using launcher::GlobalValue;

GB_DEFINE_CLASS(GeneralFunction) {
  GB_FIELD(EscTime);
  m.Method("UpdateApple", &GeneralFunction::UpdateApple);
  m.Method("LoadSceneByName", &GeneralFunction::LoadSceneByName);
  m.Method("LoadSceneWithLoadingScreen", &GeneralFunction::LoadSceneWithLoadingScreen);
}

bool KnifeSceneActive() {
  const std::string scene = SceneManager::GetActiveScene().name;
  return scene == "Home2" || scene == "Game2";
}

void GeneralFunction::Awake() {
  if (intance.get()) {
    Destroy(gameObject());
  } else {
    intance = this;
    DontDestroyOnLoad(gameObject());
  }
  // The balance shows wherever it is written while a holder exists.
  GlobalValue::appleWritten = [] {
    // The hook captures nothing and looks the holder up at each call, so it can outlive the
    // object: with no holder, a write shows nowhere.
    if (GeneralFunction* holder = intance.get().get()) holder->UpdateApple();
  };
  if (SceneObject* holder = SceneObject::Find("GeneralFunction")) {
    SceneObject* corner = holder->FindChild("TopRightCorner");
    if (SceneObject* label = holder->FindChild("TopRightCorner/Text"))
      appleLbl = label->GetComponent<Text>();
    if (KnifeSceneActive()) {
      if (corner) corner->SetActive(true);
      UpdateApple();
    }
  }
  if (SceneObject* ads = gameObject()->FindChild("ShopUI/ParentBG/AdsBtn")) {
    adsButton = ads->GetComponent<Button>();
    if (adsButton) adsButton->onClick.AddListener([] { CallVideo(FindService(), 7); });
  }
}

void GeneralFunction::Update() {
  if (!KnifeSceneActive()) Destroy(gameObject());
}

void GeneralFunction::OnDestroy() {
  // A surplus copy that goes away must not unregister the holder in use, hence the comparison.
  if (intance.get() == this) intance = nullptr;
}

void GeneralFunction::UpdateApple() {
  if (appleLbl) appleLbl->text = std::to_string(GlobalValue::Apple());
}

void GeneralFunction::LoadSceneByName(std::string sceneName) {
  SceneManager::LoadScene(sceneName);
}

void GeneralFunction::LoadSceneWithLoadingScreen(std::string) {
  CUtils::LoadScene(1, true);
}

std::string GeneralFunction::LoadedSceneName() const {
  return SceneManager::GetActiveScene().name;
}

}  // namespace arcade
