/*
 * Steps the registered animators and then the animations, once per Animate call. Registration
 * holds each object at most once, in order of arrival. References that have gone null are purged
 * before stepping, and the walk uses copies of the lists so callbacks can change the originals.
 */
#include "engine/animation/internal/animation_module.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"

namespace gb {

namespace {
template <class T>
void Add(std::vector<Ref<T>>& list, T* item) {
  for (auto& r : list)
    if (r == item) return;
  list.emplace_back(item);
}

template <class T>
void Remove(std::vector<Ref<T>>& list, T* item) {
  std::erase_if(list, [item](const Ref<T>& r) { return !r || r == item; });
}
}  // namespace

void AnimationModule::Register(Animator* animator) {
  Add(animators_, animator);
}
void AnimationModule::Unregister(Animator* animator) {
  Remove(animators_, animator);
}
void AnimationModule::Register(Animation* animation) {
  Add(animations_, animation);
}
void AnimationModule::Unregister(Animation* animation) {
  Remove(animations_, animation);
}

void AnimationModule::Animate(float dt, float unscaledDt) {
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
  std::erase_if(animations_, [](const Ref<Animation>& r) { return !r; });
  // Snapshots: events may enable, disable or destroy animated objects.
  auto animators = animators_;
  for (auto& ref : animators) {
    Animator* a = ref.get();
    // A callback earlier in this pass may have destroyed or disabled this entry, so the check runs
    // just before the step.
    if (a && a->isActiveAndEnabled())
      a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDt : dt);
  }
  // Copied only after the animators have run, so an animation that one of them registers is
  // stepped in this same frame.
  auto animations = animations_;
  for (auto& ref : animations) {
    Animation* a = ref.get();
    if (a && a->isActiveAndEnabled()) a->Advance(dt);
  }
}

}  // namespace gb
