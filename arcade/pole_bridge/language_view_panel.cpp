/*
 * Closes the language panel and shows the home panel again, leaving the language unchanged;
 * without a UIManager nothing happens.
 */
#include "arcade/pole_bridge/language_view_panel.h"

#include "arcade/pole_bridge/ui_manager.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(LanguageViewPanel) {
  m.Method("OnBack", &LanguageViewPanel::OnBack);
}

void LanguageViewPanel::OnBack() {
  UIManager* ui = UIManager::instance.get().get();
  if (!ui) return;
  if (ui->panelHome) ui->panelHome->SetActive(true);
  if (ui->Lang) ui->Lang->SetActive(false);
}

}  // namespace arcade
