/*
 * Fades the object's picture and steps its animator's counter for the effect components built on
 * this class. A fade sets the starting colour, activates the object and then starts a sequence
 * that changes the alpha once per physics step. Both fades share tmpImage and tmpColor.
 */
#include "kitchen/mini_games/drag_kit/effects_core.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace drag_kit {

using namespace gb;

GB_DEFINE_CLASS(EffectsCore) {
  GB_FIELD(tempAnimCounter);
}

void EffectsCore::DestroyOwnObject() {
  Destroy(gameObject());
}

void EffectsCore::PlayState(const std::string& state) {
  if (auto* animator = GetComponent<Animator>()) animator->Play(state);
}

void EffectsCore::IncreaseCounter() {
  auto* animator = GetComponent<Animator>();
  if (!animator) return;
  // Counts on from the animator's own value, so changes made by other components are kept.
  tempAnimCounter = animator->GetInteger("Counter") + 1;
  animator->SetInteger("Counter", tempAnimCounter);
}

void EffectsCore::SoftAppear(float amount) {
  tmpImage = Ref<Image>(GetComponent<Image>());
  if (!tmpImage) return;
  tmpImage->color = Color(1, 1, 1, 0);
  tmpColor = Color(0, 0, 0, amount);
  gameObject()->SetActive(true);
  StartCoroutine(Appear());
}

void EffectsCore::SoftDisappear(float amount) {
  tmpImage = Ref<Image>(GetComponent<Image>());
  if (!tmpImage) return;
  tmpImage->color = Color(1, 1, 1, 1);
  tmpColor = Color(0, 0, 0, amount);
  gameObject()->SetActive(true);
  StartCoroutine(Disappear());
}

Sequence EffectsCore::Appear() {
  co_await WaitForEndOfFrame{};
  // With an amount of 0.25 the picture is opaque after four steps. The loop also ends if the image
  // goes away.
  while (tmpImage && tmpImage->color.a < 1) {
    tmpImage->color.a += tmpColor.a;
    co_await WaitForFixedUpdate{};
  }
}

Sequence EffectsCore::Disappear() {
  co_await WaitForEndOfFrame{};
  while (tmpImage) {
    if (tmpImage->color.a <= 0) {
      // Restored before hiding, so the next activation shows a visible picture.
      tmpImage->color = Color(1, 1, 1, 1);
      gameObject()->SetActive(false);
      break;
    }
    tmpImage->color.a -= tmpColor.a;
    co_await WaitForFixedUpdate{};
  }
}

}  // namespace drag_kit
