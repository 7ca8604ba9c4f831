/*
 * Shows the daily coin pop-up and pays its reward. Start reads the stored day and finds the canvas
 * that later lookups go through, so it must run before the pop-up is shown. Showing the pop-up
 * stores the claim date and wires the two buttons: Take pays `reward` at once, while Double asks
 * for a video, pays in its reward callback and then closes the pop-up.
 */
#include "kitchen/restaurant/daily_coins_reward.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "kitchen/data/game_balance.h"
#include "kitchen/frame/kitchen_services.h"
#include "kitchen/frame/sound_manager_chef.h"
#include "launcher/core/global_value.h"

namespace kitchen {

using namespace gb;
namespace {

const char kPopUp[] = "PopUps/PopUpDailyReward";
const char kTake[] = "PopUps/PopUpDailyReward/Holder/TakeReward";
const char kDouble[] = "PopUps/PopUpDailyReward/Holder/DoubleReward";
const char kRewards[] = "PopUps/PopUpDailyReward/Holder/Rewards";

Button* ButtonAt(SceneObject* o) {
  return o ? o->GetComponent<Button>() : nullptr;
}

void PlayCashRegister() {
  if (SoundManager_chef* sound = SoundManager_chef::Instance()) sound->Play_CashRegisterSound();
}

void WriteClaimed() {
  PlayerPrefs::SetString("DailyRewardClaimed", launcher::GlobalValue::DateText(DateTime::Now()));
  PlayerPrefs::Save();
}

}  // namespace

GB_DEFINE_CLASS(DailyCoinsReward) {
  m.Method("ShowDailyRewardPopUp", &DailyCoinsReward::ShowDailyRewardPopUp);
  GB_FIELD(rewardsForEachDay);
  GB_FIELD(currentDay);
  GB_FIELD(reward);
}

void DailyCoinsReward::Start() {
  currentDay = PlayerPrefs::GetInt("DRCurrentDay", 0);
  canvas = Ref<SceneObject>(SceneObject::Find("Canvas"));
}

SceneObject* DailyCoinsReward::Find(const std::string& path) const {
  return canvas ? canvas->FindChild(path) : nullptr;
}

void DailyCoinsReward::ShowDailyRewardPopUp() {
  WriteClaimed();
  if (SceneObject* popUp = Find(kPopUp)) popUp->SetActive(true);
  if (SceneObject* back = Find("TopUI/BackButton")) back->SetActive(false);
  // The listeners hold a Ref and test it, so a tap after this component is gone does nothing.
  Ref<DailyCoinsReward> self(this);
  if (Button* take = ButtonAt(Find(kTake)))
    take->onClick.AddListener([self] {
      if (self) self->Take();
    });
  if (Button* twice = ButtonAt(Find(kDouble)))
    twice->onClick.AddListener([self] {
      if (self) self->Double();
    });
  // A stored day outside the list marks the days that exist; the stored value stays.
  if (SceneObject* days = Find(kRewards)) {
    // Days are marked from 0 up to and including currentDay: with 7 children, day 2 marks three
    // and a stored 9 marks all 7. An empty holder gives -1 and marks none.
    int last = std::min(currentDay, days->childCount() - 1);
    for (int i = 0; i <= last; ++i)
      if (SceneObject* mark = days->GetChild(i)->GetChild(0)) mark->SetActive(true);
  }
  WriteClaimed();
}

void DailyCoinsReward::Take() {
  if (GameBalance* wallet = GameBalance::Instance->get()) wallet->Add(reward);
  PlayCashRegister();
}

void DailyCoinsReward::Double() {
  Ref<DailyCoinsReward> self(this);
  // The listener must be in place before CallVideo, or the reward would go to whatever was
  // registered earlier.
  ReplaceVideoRewardListeners([self] {
    if (self) self->DoubleReward();
  });
  CallVideo(12);
}

// Only the take button's scene bindings run (they close the pop-up): its credit does not.
void DailyCoinsReward::DoubleReward() {
  if (GameBalance* wallet = GameBalance::Instance->get()) wallet->Add(2 * reward);
  PlayCashRegister();
  if (Button* take = ButtonAt(Find(kTake))) {
    // Clearing comes first: Invoke would otherwise run Take as well, and a reward of 50 would pay
    // 150 instead of 100.
    take->onClick.RemoveAllListeners();
    take->onClick.Invoke();
  }
  if (SceneObject* popUp = Find(kPopUp)) popUp->SetActive(false);
  if (SceneObject* back = Find("TopUI/BackButton")) back->SetActive(true);
}

}  // namespace kitchen
