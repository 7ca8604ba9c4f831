/*
 * Turns mixing time into a finished batter. While `Mixer::bMixBowl` is set, `Update` adds to
 * `mixingTime`, and its whole units become `mixingPhase`, which picks the dough picture, hides the
 * ingredients at 2 and starts `EndMixing` at 5. At phase 0 time adds up but no phase is reached,
 * so the phase must be raised to 1 outside `Update` first. Pouring and fading in the rack are
 * sequences for a derived scene to run.
 */
#include "chinese_food/dishes/shared/batter_scene.h"

#include <cmath>

#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/mixer.h"
#include "chinese_food/frame/watch_video_pop_up.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"

namespace wok {

GB_DEFINE_CLASS(BatterScene) {
  GB_FIELD(mixingTime);
  GB_FIELD(mixingPhase);
  m.Method("EndMixing", &BatterScene::EndMixing);
  m.Method("LockedItemClick", &BatterScene::LockedItemClick);
  m.Method("UnlockItem", &BatterScene::UnlockItem);
}

namespace {
constexpr const char* kLockPath = "Canvas/MixerHolder/HandMixer/Lock";
}

void BatterScene::FindMixerHolder() {
  if (gb::SceneObject* h = gb::SceneObject::Find("BowlHolder/BowlAnimationHolder/MixerHolder"))
    MixerHolder = &h->transform();
}

gb::Sequence BatterScene::Pour(int ingredient) {
  if (ingredient == 1) {
    co_await gb::WaitForSeconds{0.5f};
    FrameCalls::StopAndPlaySound("WaterSound");
    co_await gb::WaitForSeconds{0.5f};
    if (animBowl) animBowl->Play("Water");
  } else if (ingredient == 2) {
    co_await gb::WaitForSeconds{1.3f};
    if (animBowl) animBowl->Play("InsertFlour");
    FrameCalls::StopAndPlaySound("SugarSound");
  }
}

gb::Sequence BatterScene::FadeInRack() {
  if (!cgMixerHolder) co_return;
  cgMixerHolder->gameObject()->SetActive(true);
  cgMixerHolder->alpha = 0;
  // At 60 frames a second each step adds 0.05, so the fade takes about 20 frames.
  float a = 3 * gb::Time::deltaTime();
  while (true) {
    cgMixerHolder->alpha = a;
    if (a >= 1) break;
    a += 3 * gb::Time::deltaTime();
    co_await gb::NextFrame{};
  }
}

void BatterScene::Update() {
  const bool hand = Mixer::bHandMixer;
  if (Mixer::bMixBowl) {
    if (mixingPhase == 1 && imgDough) {
      gb::Color c = BatterColour();
      c.a = mixingTime;
      imgDough->color = c;
    }
    mixingTime += gb::Time::deltaTime() * (hand ? 0.3f : 0.5f);
    if (imgDough) {
      gb::Transform& t = imgDough->transform();
      t.localRotation = t.localRotation * gb::Quaternion::Euler(0, 0, 120 * gb::Time::deltaTime());
    }
    OnMixingFrame();
    FrameCalls::PlaySound(hand ? "MixerSound2" : "MixerSound");
    // The picture follows the old phase, the phase follows the floor of the time: at 1.01
    // `mixingDoughSprites[1]` is shown and the phase stays 1; at 2.01 the phase becomes 2, and
    // picture 2 appears a frame later.
    if (mixingPhase > 0 && mixingTime > mixingPhase) {
      if (imgDough && mixingPhase < static_cast<int>(mixingDoughSprites.size()))
        imgDough->sprite = mixingDoughSprites[mixingPhase];
      mixingPhase = static_cast<int>(std::floor(mixingTime));
      if (mixingPhase == 2) dish::SetActive(MixIngredientdHolder.get(), false);
      if (mixingPhase == 5) {
        OnBatterDone();
        FrameCalls::PlaySound("ActionCompleted");
        // Marks the batter as done: the phase test above no longer passes, while the branch below
        // can still stop the sound.
        mixingPhase = -1;
        StartCoroutine("EndMixing");
      }
    }
    // The whisk has to set this again in each frame it moves; a frame without it reaches the
    // branch below, which stops the sound. The hand mixer's flag is left standing.
    if (!hand) Mixer::bMixBowl = false;
  } else if (mixingPhase > 0 || mixingPhase == -1) {
    FrameCalls::StopSound(hand ? "MixerSound2" : "MixerSound");
  }
}

void BatterScene::EndTool() {
  dish::Block(true);
  if (MixerHolder && MixerHolder->childCount() > 0)
    if (Mixer* tool = MixerHolder->GetChild(0)->gameObject()->GetComponent<Mixer>())
      tool->EndMixing();
}

gb::Sequence BatterScene::EndMixing() {
  EndTool();
  co_return;
}

bool BatterScene::HandMixerUnlocked() const {
  return GameData::unlockedItems[handMixerSlot_] != 0;
}

void BatterScene::LockedItemClick() {
  if (!Mixer::bEnabled || HandMixerUnlocked()) return;
  if (WatchVideoPopUp* broker = WatchVideoPopUp::instance.get().get())
    broker->ShowPopUpWatchVideo();
}

// The unlock is recorded before the lock is looked for, so it holds even when the lock object is
// not found and only a warning is logged.
void BatterScene::UnlockItem() {
  GameData::unlockedItems[handMixerSlot_] = 1;
  RemoveLock();
}

void BatterScene::RemoveLock() {
  gb::SceneObject* lock = gb::SceneObject::Find(kLockPath);
  if (!lock) {
    gb::Debug::LogWarning(sceneName() + ": no " + kLockPath);
    return;
  }
  if (gb::SceneObject* tool = lock->parent()) {
    if (Mixer* m = tool->GetComponent<Mixer>()) m->SetEnabled(true);
    if (gb::EventTrigger* trigger = tool->GetComponent<gb::EventTrigger>()) gb::Destroy(trigger);
  }
  lock->SetActive(false);
}

}  // namespace wok
