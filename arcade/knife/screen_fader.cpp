/*
 * Runs screen fades through animator triggers, while a timer of kFadeTime, not the animation
 * itself, decides when a fade counts as done. GotoScene fades out and loads the scene from that
 * completion. OnSceneLoaded, subscribed between OnEnable and OnDisable, then fades back in.
 */
#include "arcade/knife/screen_fader.h"

#include "arcade/frame/timer_hop.h"
#include "arcade/knife/c_utils.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(ScreenFader) {
  GB_FIELD(DURATION);
  m.Method("GotoScene", &ScreenFader::GotoScene);
}

void ScreenFader::Awake() {
  instance = this;
}

void ScreenFader::OnEnable() {
  SceneManager::sceneLoaded().Add(this, &ScreenFader::OnSceneLoaded);
}

void ScreenFader::OnDisable() {
  SceneManager::sceneLoaded().Remove(this, &ScreenFader::OnSceneLoaded);
}

Image* ScreenFader::image() {
  return GetComponent<Image>();
}

Animator* ScreenFader::animator() {
  return GetComponent<Animator>();
}

void ScreenFader::OnSceneLoaded(SceneInfo) {
  Animator* a = animator();
  // A scene that loads without a fade-out before it finds another animator state and starts no
  // fade.
  if (a && a->GetCurrentAnimatorStateInfo(0).IsName("ScreenFader_Out")) FadeIn();
}

void ScreenFader::GotoScene(int sceneIndex) {
  FadeOut([sceneIndex] { CUtils::LoadScene(sceneIndex, false); });
}

void ScreenFader::FadeOut(std::function<void()> onComplete) {
  if (Animator* a = animator()) a->SetTrigger("fade_out");
  // FadeIn leaves the picture disabled, so it must be enabled again to be seen.
  if (Image* i = image()) i->SetEnabled(true);
  Timer_hop::Schedule(this, kFadeTime, [onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}

void ScreenFader::FadeIn(std::function<void()> onComplete) {
  if (Animator* a = animator()) a->SetTrigger("fade_in");
  // The component may be gone when the timer fires, so the callback tests this reference before
  // using it.
  Ref<ScreenFader> self = this;
  Timer_hop::Schedule(this, kFadeTime, [self, onComplete = std::move(onComplete)] {
    if (self)
      if (Image* i = self->image()) i->SetEnabled(false);
    if (onComplete) onComplete();
  });
}

}  // namespace arcade
