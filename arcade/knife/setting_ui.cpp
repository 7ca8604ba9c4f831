/*
 * Ties the two toggles to the sound and vibration settings kept by Game2Manager: Start shows the
 * stored values, and later changes are written straight back.
 */
#include "arcade/knife/setting_ui.h"

#include "arcade/frame/audio_controller.h"
#include "arcade/frame/box_rules.h"
#include "arcade/knife/game2_manager.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(SettingUI) {
  m.Method("showUI", &SettingUI::showUI);
}

void SettingUI::Awake() {
  // The first panel keeps the slot; another one takes it only when the reference is empty.
  if (!intance.get()) intance = this;
}

void SettingUI::Start() {
  // Both toggles are needed: with one missing, neither is wired.
  if (!soundToggle || !vibrationToggle) return;
  soundToggle->onValueChanged.RemoveAllListeners();
  vibrationToggle->onValueChanged.RemoveAllListeners();
  // Set before listening, so that showing the stored values plays nothing.
  soundToggle->SetIsOn(Game2Manager::Sound());
  vibrationToggle->SetIsOn(Game2Manager::Vibration());
  soundToggle->onValueChanged.AddListener([](bool on) {
    Game2Manager::SetSound(on);
    // Switching on gives a sample of the sound; switching off stays silent.
    if (AudioController* audio = BoxAudio(); on && audio) audio->PlaybtnSfx();
  });
  vibrationToggle->onValueChanged.AddListener([](bool on) {
    Game2Manager::SetVibration(on);
    if (AudioController* audio = BoxAudio(); on && audio) audio->playVibrate();
  });
}

void SettingUI::showUI() {
  if (UIParent) UIParent->SetActive(true);
}

}  // namespace arcade
