/*
 * Finds the overlay's animation holder by its path and plays the named state, doing nothing
 * without holder or animator.
 */
#include "pizza/frame/transition_overlay.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace pizza {

void PlayTransitionOverlay(const std::string& state) {
  gb::SceneObject* holder = gb::SceneObject::Find("TransitionScreenHolder/AnimationHolder");
  if (!holder) return;
  if (auto* animator = holder->GetComponent<gb::Animator>()) animator->Play(state);
}

}  // namespace pizza
