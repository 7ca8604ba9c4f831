/*
 * Copies the current language's captions from the localization service into DataManager, driven by
 * the service's change event. Awake registers the texts and subscribes before it applies the
 * stored code, so a change raised by that call already refills the captions.
 */
#include "arcade/pole_bridge/my_language_manager.h"

#include "arcade/pole_bridge/data/gap_languages.h"
#include "arcade/pole_bridge/data_manager.h"
#include "engine/localization/localization.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(MyLanguageManager) {
  m.Method("OnChangeLanguage", &MyLanguageManager::OnChangeLanguage);
  GB_FIELD(langManager);
}

void MyLanguageManager::Awake() {
  AddGapLanguages();
  langManager = true;
  Localization::onLanguageChanged().Add(this, &MyLanguageManager::OnChangeLanguage);
  Localization::SetLanguage(DataManager::currentLanguage());
  ChangeLangue(DataManager::currentLanguage());
}

void MyLanguageManager::OnDisable() {
  // Takes the handler off the class-wide event, which would otherwise go on calling a disabled
  // component.
  Localization::onLanguageChanged().Remove(this, &MyLanguageManager::OnChangeLanguage);
}

void MyLanguageManager::ChangeLangue(const std::string& code) {
  DataManager::SetCurrentLanguage(code);
  Localization::SetLanguage(code);
}

void MyLanguageManager::OnChangeLanguage() {
  DataManager::_hero = Localization::Get("Gap.Hero");
  DataManager::_scoreTittle = Localization::Get("Gap.Score");
  DataManager::_best = Localization::Get("Gap.Best");
  DataManager::_gameOver = Localization::Get("Gap.GameOver");
  DataManager::_buy = Localization::Get("Gap.Buy");
}

}  // namespace arcade
