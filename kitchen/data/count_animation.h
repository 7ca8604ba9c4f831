#pragma once

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace kitchen {

// The wallet labels' count: every 0.04 s the label shows the integer part of the way from
// `lastAmount` to `newAmount` at 20 %, 40 %, ... of it, and at the end `newAmount` exactly. A
// label destroyed meanwhile ends it.
gb::Sequence CountLabel(gb::Ref<gb::Text> label, int lastAmount, int newAmount);

// Shows `amount` on the text of `label`'s object, when there is one.
void ShowAmount(gb::Component* label, int amount);
// Starts the count on `label`'s object (a running count there is not cancelled).
void StartCount(gb::Component* label, int lastAmount, int newAmount);

}  // namespace kitchen
