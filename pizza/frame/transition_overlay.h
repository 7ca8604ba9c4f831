#pragma once

#include <string>

namespace pizza {

// Every pizza scene's overlay "TransitionScreenHolder/AnimationHolder": its animator plays
// "TransitionShow" (it covers the screen, then the transition scene loads) or "TransitionHide"
// (it uncovers the new scene). Nothing happens in a scene without one.
void PlayTransitionOverlay(const std::string& state);

}  // namespace pizza
