/*
 * Shows one badge on the toast background with a sound and hides the background after a delay,
 * unless Stay has set the shared `done` flag by then.
 */
#include "kitchen/frame/toast.h"

#include "kitchen/frame/sound_manager_chef.h"
#include "kitchen/frame/timer.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(Toast) {
  m.Method("Show", static_cast<void (Toast::*)(int)>(&Toast::Show));
  m.Method("Stay", &Toast::Stay);
  m.Method("Reset", &Toast::Reset);
  GB_FIELD(done);
}

void Toast::Awake() {
  Instance = Ref<Toast>(this);
}

void Toast::Show(int index, float time) {
  SceneObject* bg = gameObject()->FindChild("ToastBg");
  if (!bg) return;
  for (SceneObject* badge : bg->children()) badge->SetActive(false);
  if (SoundManager_chef* sound = SoundManager_chef::Instance()) sound->Play_ActionCompleted();
  bg->SetActive(true);
  // Indexes count from 1, so Show(4) picks child 3; an index without a badge shows the bare
  // background.
  if (SceneObject* badge = bg->GetChild(index - 1)) badge->SetActive(true);
  Ref<SceneObject> holder(bg);
  Timer::Schedule(this, time, [holder] {
    // `done` is read when the timer fires, so Stay also works after Show.
    if (holder && !done) holder->SetActive(false);
  });
}

void Toast::Show(int index) {
  Show(index, 3);
}

void Toast::Stay() {
  done = true;
}

void Toast::Reset() {
  done = false;
  if (SceneObject* bg = gameObject()->FindChild("ToastBg")) bg->SetActive(false);
}

}  // namespace kitchen
