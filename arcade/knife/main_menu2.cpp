/*
 * Runs the knife game's home screen: loading scenes, opening the shop and settings, and handing
 * out a timed gift of apples. A tick once a second asks Game2Manager whether the gift is
 * available, then switches the button and label to match. A claim pays the apples, stores the next
 * gift time and runs the same refresh at once, so the stored time alone decides what the screen
 * shows. The timers find their methods by name, so those methods must be registered in the class
 * table.
 */
#include "arcade/knife/main_menu2.h"

#include <cmath>
#include <cstdio>

#include "arcade/frame/audio_controller.h"
#include "arcade/frame/box_rules.h"
#include "arcade/frame/toast_hop.h"
#include "arcade/knife/game2_manager.h"
#include "arcade/knife/knife_shop.h"
#include "arcade/knife/setting_ui.h"
#include "engine/tween/tween.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;
using launcher::GlobalValue;

GB_DEFINE_CLASS(MainMenu2) {
  GB_FIELD(timeForNextGift);
  GB_FIELD(minGiftApple);
  GB_FIELD(maxGiftApple);

  m.Method("OnPlayClick", &MainMenu2::OnPlayClick);
  m.Method("OpenShopUI", &MainMenu2::OpenShopUI);
  m.Method("OpenSettingUI", &MainMenu2::OpenSettingUI);
  m.Method("OnGiftClick", &MainMenu2::OnGiftClick);
  m.Method("Back", &MainMenu2::Back);
  // This name and HideGiftParticle are also passed as strings to InvokeRepeating and Invoke below;
  // a rename has to change both places.
  m.Method("updateGiftStatus", &MainMenu2::updateGiftStatus);
  m.Method("HideGiftParticle", &MainMenu2::HideGiftParticle);
}

void MainMenu2::Awake() {
  intance = this;
}

void MainMenu2::Start() {
  if (starBtn) starBtn->SetActive(GlobalValue::CommentAppear == 1);
  // The first run has no delay, so the gift state does not wait a second to appear.
  InvokeRepeating("updateGiftStatus", 0, 1);
}

void MainMenu2::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) Back();
}

void MainMenu2::OnPlayClick() {
  if (AudioController* a = BoxAudio()) a->PlaybtnSfx();
  SceneManager::LoadScene("Game2");
}

void MainMenu2::OpenShopUI() {
  if (AudioController* a = BoxAudio()) a->PlaybtnSfx();
  if (KnifeShop* shop = KnifeShop::intance.get().get()) shop->showShop();
}

void MainMenu2::OpenSettingUI() {
  if (AudioController* a = BoxAudio()) a->PlaybtnSfx();
  if (SettingUI* settings = SettingUI::intance.get().get()) settings->showUI();
}

void MainMenu2::Back() {
  SceneManager::LoadScene("MainMenu");
}

std::string MainMenu2::RemainingText(double seconds) {
  // Whole seconds, cut towards zero; the hours are those of the day (a span of a day or more
  // shows its hours modulo 24).
  const long long total = static_cast<long long>(seconds);
  // Two digits for each part and two colons make 8 characters, plus the terminator, so 16 is
  // enough.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", total / 3600 % 24, total / 60 % 60,
                total % 60);
  return buf;
}

void MainMenu2::updateGiftStatus() {
  if (Game2Manager::GiftAvalible()) {
    if (giftButton) giftButton->interactable = true;
    if (giftLableCanvasGroup) {
      // Out and back in; a new fade starts every second, so the label blinks.
      Ref<CanvasGroup> group = giftLableCanvasGroup;
      // The callback runs 0.4 s later, so it holds its own Ref and tests it again before fading
      // in. Both fades take 0.8 s, which fits within the one-second tick.
      Tween::Alpha(group->gameObject(), 0, 0.4f).SetOnComplete([group] {
        if (group) Tween::Alpha(group->gameObject(), 1, 0.4f);
      });
    }
    if (giftLable) giftLable->text = "可领取!";
  } else {
    if (giftButton) giftButton->interactable = false;
    if (giftLable) giftLable->text = RemainingText(Game2Manager::RemendingTimeSpanForGift());
  }
}

void MainMenu2::OnGiftClick() {
  AudioController* audio = BoxAudio();
  if (audio) audio->PlaybtnSfx();
  // The upper bound is exclusive: 40 and 70 give 40 to 69 apples.
  const int n = Random::Range(minGiftApple, maxGiftApple);
  if (Toast_hop* toast = Toast_hop::instance.get().get())
    toast->ShowMessage("你获得了 " + std::to_string(n) + " 苹果", 1.5f);
  GlobalValue::Apple += n;
  // The field is in minutes: 120 * 60 = 7200 seconds. This must come before updateGiftStatus(),
  // which would otherwise still find the gift available and leave the button enabled.
  Game2Manager::SetNextGiftTime(DateTime::Now().AddSeconds(timeForNextGift * 60.0));
  updateGiftStatus();
  if (giftBlackScreen) giftBlackScreen->SetActive(true);
  if (giftParticle) Instantiate(giftParticle.get());
  if (audio) audio->PlaySingle(giftSfx, 1);
  Invoke("HideGiftParticle", 2);
}

void MainMenu2::HideGiftParticle() {
  if (giftBlackScreen) giftBlackScreen->SetActive(false);
}

}  // namespace arcade
