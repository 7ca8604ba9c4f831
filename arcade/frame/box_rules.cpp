/*
 * Works out and words the results the box games show, and settles the relive offer. A score passes
 * through RankPercentFor and RankPercentText into the sentence of ShowBeyond. The relive picture
 * and the payment read the same `VideoAppear` flag, so what the button shows agrees with what
 * pressing it does. Requests to the host leave as named messages to a component that may be null,
 * in which case nothing is sent.
 */
#include "arcade/frame/box_rules.h"

#include <cmath>
#include <cstdio>

#include "arcade/frame/audio_controller.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;
using launcher::GlobalValue;

float RankPercentFor(const BeyondPeriods& table, int score, float rankPercent) {
  const auto& S = table.scoredPeriod;
  const auto& U = table.periodUpLimit;
  const auto& B = table.periodBasedScore;
  const float s = static_cast<float>(score);
  for (int i = 0; i < 4; ++i) {
    if (score == 0) {
      // Each band excludes its lower bound and includes its upper one, so 100 belongs to the first
      // band and 101 to the second. A score of 150 gives a rate of 8 / 100 = 0.08 and so 72 + 0.08
      // * 50 = 76.
      rankPercent = 0;
    } else if (S[i] < s && s <= S[i + 1]) {
      float rate = (U[i + 1] - U[i]) * 100.0f;
      rate = rate / (S[i + 1] - S[i]);
      rankPercent = B[i] + rate * (s - S[i]);
    } else if (s > S[4]) {
      // Past the last bound there is no slope: 1000 still gives 95, and 1001 jumps to 99.2.
      rankPercent = 99.2f;
    }
  }
  return rankPercent;
}

std::string RankPercentText(float rankPercent) {
  // Rounded as the float's exact value lies: 90.05f is a little above 90.05, 90.25f a tie.
  double tenths = std::nearbyint(static_cast<double>(rankPercent) * 10.0);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", tenths / 10.0);
  std::string text = buf;
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  // A small negative such as -0.04 rounds to minus zero, prints as "-0.0" and has just been cut to
  // "-0".
  if (text == "-0") text = "0";
  return text;
}

std::string ShowBeyond(const BeyondPeriods& table, int score, float& rankPercent) {
  rankPercent = RankPercentFor(table, score, rankPercent);
  return "超越了全国" + RankPercentText(rankPercent) + "% 的玩家";
}

void ShowReliveButtonPicture(Image* button, const std::shared_ptr<Sprite>& video,
                             const std::shared_ptr<Sprite>& coins) {
  if (button) button->sprite = GlobalValue::VideoAppear == 1 ? video : coins;
}

RelivePayment PayForRelive(Component* service, int request, const std::string& shortOfCoins) {
  if (GlobalValue::VideoAppear == 1) {
    CallVideo(service, request);
    return RelivePayment::AskedForVideo;
  }
  const int coins = PlayerPrefs::GetInt("Coin", 0);
  // Exactly 200 coins are enough and leave 0; 199 is refused with the balance untouched.
  if (coins < kRelivePrice) {
    if (service) service->SendMessage("CallShowToast", shortOfCoins);
    return RelivePayment::ShortOfCoins;
  }
  PlayerPrefs::SetInt("Coin", SaturatingSubtract(coins, kRelivePrice));
  return RelivePayment::Paid;
}

AudioController* BoxAudio() {
  // The handle is empty until the controller's Start has run; the search by name covers that gap.
  if (AudioController* a = AudioController::instance.get().get()) return a;
  SceneObject* o = SceneObject::Find("AudioController");
  return o ? o->GetComponent<AudioController>() : nullptr;
}

void PlayTimerSound() {
  if (AudioController* a = BoxAudio()) a->PlayTimerSound();
}
void StopTimerSound() {
  if (AudioController* a = BoxAudio()) a->StopTimerSound();
}

// Takes about a hundred steps, so a `step` of 0.05 lasts some five seconds. A sequence ended early
// does not reach the last line, so whoever cancels it must call StopTimerSound.
Sequence CountdownFill(Ref<Image> fill, float step) {
  PlayTimerSound();
  float amount = 1;
  while (amount > 0) {
    // Tested on every pass, as the image may go away during a wait; the count continues so that
    // the tick is still stopped.
    if (fill) fill->fillAmount = amount;
    co_await WaitForSeconds{step};
    amount -= 0.01f;
  }
  // Writes the final value, zero or just below it, which the loop leaves unwritten.
  if (fill) fill->fillAmount = amount;
  StopTimerSound();
}

std::string AwardText(BoxGame game, int coins) {
  const std::string n = std::to_string(coins);
  // Wording, colon and spacing differ between the games, and the tests compare them exactly.
  switch (game) {
    case BoxGame::Hop:
    case BoxGame::Stack:
      return "获得" + n + "金币";
    case BoxGame::Knife:
      return "获得奖励：" + n + "金币";
    case BoxGame::Snake:
      return "获得金币 : " + n;
  }
  // Reached only by a value outside the enumerators, which yields the bare number.
  return n;
}

std::string BestText(BoxGame game, int best) {
  const std::string n = std::to_string(best);
  switch (game) {
    case BoxGame::Hop:
    case BoxGame::Stack:
      return "历史最高得分: " + n;
    case BoxGame::Knife:
      return "历史最高分：" + n;
    case BoxGame::Snake:
      return "历史最高分 : " + n;
  }
  return n;
}

void ShowVideoAndRatingButtons(SceneObject* video, SceneObject* rating) {
  if (video) video->SetActive(GlobalValue::VideoAppear == 1);
  if (rating) rating->SetActive(GlobalValue::CommentAppear == 1);
}

void CallVideo(Component* service, int request) {
  if (service) service->SendMessage("CallVideo", request);
}
void CallComment(Component* service, int request) {
  if (service) service->SendMessage("CallComment", request);
}

Component* FindService() {
  SceneObject* camera = SceneObject::Find("Main Camera");
  return camera ? camera->GetComponent("Service_hop") : nullptr;
}

}  // namespace arcade
