/*
 * Registers the shared idle count and hint switch by name.
 */
#include "pizza/frame/idle_hint.h"

namespace pizza {

GB_DEFINE_CLASS(IdleHint) {
  GB_FIELD(counter);
  GB_FIELD(tuorialInThisSceneEnabled);
}

}  // namespace pizza
