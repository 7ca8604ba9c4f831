#pragma once

#include <string>

namespace pizza {

// The stored unlock lists ("toppingsUnlocked", ...) hold "#" + name per unlock. A name is in a
// list when one of its "#"-separated pieces is exactly that name; empty pieces name nothing.
bool UnlockListHas(const std::string& list, const std::string& name);

}  // namespace pizza
