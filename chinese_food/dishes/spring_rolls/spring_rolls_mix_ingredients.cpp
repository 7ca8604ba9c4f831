#include "chinese_food/dishes/spring_rolls/spring_rolls_mix_ingredients.h"

#include <cmath>

#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/mixer.h"
#include "chinese_food/frame/tutorial.h"
#include "chinese_food/frame/watch_video_pop_up.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"

namespace wok {

GB_DEFINE_CLASS(SpringRollsMixIngredients) {
  GB_FIELD(mixingTime);
  GB_FIELD(mixingPhase);
  GB_FIELD(bShowMixerTutorial);
  m.Method("WaitNextPhase", &SpringRollsMixIngredients::WaitNextPhase);
  m.Method("EndMixing", &SpringRollsMixIngredients::EndMixing);
  m.Method("LockedItemClick", &SpringRollsMixIngredients::LockedItemClick);
  m.Method("UnlockItem", &SpringRollsMixIngredients::UnlockItem);
}

namespace {
constexpr const char* kLockPath = "Canvas/MixerHolder/HandMixer/Lock";
}

void SpringRollsMixIngredients::Prepare() {
  Mixer::bEnabled = false;
  Mixer::bMixBowl = false;
  DragItem::OneItemEnabledNo = 0;
}

void SpringRollsMixIngredients::OnOpeningWait(int i) {
  if (i != 0) return;
  DragItem::OneItemEnabledNo = 1;
  dish::SetActive(DoughHolder.get(), false);
  if (gb::SceneObject* h = gb::SceneObject::Find("BowlHolder/BowlAnimationHolder/MixerHolder"))
    MixerHolder = &h->transform();
  if (GameData::unlockedItems[1] == 1) RemoveLock();
  if (cgMixerHolder) cgMixerHolder->gameObject()->SetActive(false);
}

void SpringRollsMixIngredients::NextPhase(std::string step) {
  Tutorial::Stop();
  if (step == "PitcherFillMold") {
    StartCoroutine("WaitNextPhase", 1);
  } else if (step == "PitcherFillMoldEnd") {
    DragItem::OneItemEnabledNo = 2;
    Tutorial::Show(1);
  } else if (step == "Flour") {
    StartCoroutine("WaitNextPhase", 2);
  } else if (step == "FlourEnd") {
    DragItem::OneItemEnabledNo = 3;
    Tutorial::Show(2);
  } else if (step == "Salt") {
    Tutorial::Show(3);
    StartCoroutine("WaitNextPhase", 3);
  }
}

gb::Sequence SpringRollsMixIngredients::WaitNextPhase(int ingredient) {
  co_await gb::NextFrame{};
  if (ingredient == 1) {
    co_await gb::WaitForSeconds{0.5f};
    FrameCalls::StopAndPlaySound("WaterSound");
    co_await gb::WaitForSeconds{0.5f};
    if (animBowl) animBowl->Play("Water");
  } else if (ingredient == 2) {
    co_await gb::WaitForSeconds{1.3f};
    if (animBowl) animBowl->Play("InsertFlour");
    FrameCalls::StopAndPlaySound("SugarSound");
  } else if (ingredient == 3) {
    co_await gb::WaitForSeconds{0.8f};
    co_await gb::WaitForSeconds{1.5f};
    co_await StartCoroutine(OpenMixing());
  }
}

gb::Sequence SpringRollsMixIngredients::OpenMixing() {
  DragItem::OneItemEnabledNo = 0;
  Mixer::bEnabled = true;
  mixingPhase = 1;
  dish::SetActive(DoughHolder.get(), true);
  if (!cgMixerHolder) co_return;
  cgMixerHolder->gameObject()->SetActive(true);
  cgMixerHolder->alpha = 0;
  float a = 3 * gb::Time::deltaTime();
  while (true) {
    cgMixerHolder->alpha = a;
    if (a >= 1) break;
    a += 3 * gb::Time::deltaTime();
    co_await gb::NextFrame{};
  }
}

void SpringRollsMixIngredients::Update() {
  const bool hand = Mixer::bHandMixer;
  if (Mixer::bMixBowl) {
    if (mixingPhase == 1 && imgDough) imgDough->color = gb::Color(1, 1, 1, mixingTime);
    mixingTime += gb::Time::deltaTime() * (hand ? 0.3f : 0.5f);
    if (imgDough) {
      gb::Transform& t = imgDough->transform();
      t.localRotation = t.localRotation * gb::Quaternion::Euler(0, 0, 120 * gb::Time::deltaTime());
    }
    if (bShowMixerTutorial) {
      Tutorial::Stop();
      bShowMixerTutorial = false;
    }
    FrameCalls::PlaySound(hand ? "MixerSound2" : "MixerSound");
    if (mixingPhase > 0 && mixingTime > mixingPhase) {
      if (imgDough && mixingPhase < static_cast<int>(mixingDoughSprites.size()))
        imgDough->sprite = mixingDoughSprites[mixingPhase];
      mixingPhase = static_cast<int>(std::floor(mixingTime));
      if (mixingPhase == 2) dish::SetActive(MixIngredientdHolder.get(), false);
      if (mixingPhase == 5) {
        FrameCalls::PlaySound("ActionCompleted");
        mixingPhase = -1;
        StartCoroutine("EndMixing");
      }
    }
    if (!hand) Mixer::bMixBowl = false;
  } else if (mixingPhase > 0 || mixingPhase == -1) {
    FrameCalls::StopSound(hand ? "MixerSound2" : "MixerSound");
  }
}

gb::Sequence SpringRollsMixIngredients::EndMixing() {
  dish::Block(true);
  if (MixerHolder && MixerHolder->childCount() > 0)
    if (Mixer* tool = MixerHolder->GetChild(0)->gameObject()->GetComponent<Mixer>())
      tool->EndMixing();
  co_await gb::WaitForSeconds{1.0f};
  if (animBowl) animBowl->Play("EndMixing", -1, 0);
  CompletionStep();
  co_await gb::WaitForSeconds{1.0f};
  ShowNext(true);
  co_await gb::WaitForSeconds{0.5f};
  dish::Block(false);
}

void SpringRollsMixIngredients::LockedItemClick() {
  if (!Mixer::bEnabled || GameData::unlockedItems[1] != 0) return;
  if (WatchVideoPopUp* broker = WatchVideoPopUp::instance.get().get())
    broker->ShowPopUpWatchVideo();
}

void SpringRollsMixIngredients::UnlockItem() {
  GameData::unlockedItems[1] = 1;
  RemoveLock();
}

void SpringRollsMixIngredients::RemoveLock() {
  gb::SceneObject* lock = gb::SceneObject::Find(kLockPath);
  if (!lock) {
    gb::Debug::LogWarning(std::string("SpringRollsMixIngredients: no ") + kLockPath);
    return;
  }
  if (gb::SceneObject* tool = lock->parent()) {
    if (Mixer* m = tool->GetComponent<Mixer>()) m->SetEnabled(true);
    if (gb::EventTrigger* trigger = tool->GetComponent<gb::EventTrigger>()) gb::Destroy(trigger);
  }
  lock->SetActive(false);
}

}  // namespace wok
