/*
 * Slides an object to `to` over a set time or snaps it back to `from`, cancelling the object's
 * running tween first in both cases.
 */
#include "engine/ui/tween_position.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

namespace gb {

GB_DEFINE_CLASS(TweenPosition) {
  m.Method("PlayForward", &TweenPosition::PlayForward);
  m.Method("ResetToBeginning", &TweenPosition::ResetToBeginning);
}

void TweenPosition::PlayForward() {
  Tween::Cancel(gameObject());
  // Lets the callback check that the component still exists.
  Ref<TweenPosition> self(this);
  Tween::MoveLocal(gameObject(), to, duration).SetOnComplete([self] {
    if (self) self->onFinished.Invoke();
  });
}

void TweenPosition::ResetToBeginning() {
  Tween::Cancel(gameObject());
  transform().localPosition = from;
}

}  // namespace gb
