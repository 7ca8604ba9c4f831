/*
 * Applies the button's language and swaps the language panel for the home panel.
 */
#include "arcade/pole_bridge/item_language.h"

#include "arcade/pole_bridge/my_language_manager.h"
#include "arcade/pole_bridge/ui_manager.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(ItemLanguage) {
  m.Method("OnClick", &ItemLanguage::OnClick);
  GB_FIELD(myLanguage);
}

void ItemLanguage::OnClick() {
  // Comes before the home panel is activated, because that panel reads its caption in OnEnable.
  MyLanguageManager::ChangeLangue(DataManager::CodeOf(myLanguage));
  UIManager* ui = UIManager::instance.get().get();
  if (!ui) return;
  if (ui->panelHome) ui->panelHome->SetActive(true);
  if (ui->Lang) ui->Lang->SetActive(false);
}

}  // namespace arcade
