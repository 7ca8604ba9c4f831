#pragma once

#include <memory>
#include <vector>

#include "engine/core/internal/engine_module.h"

namespace gb {

// Every engine's modules, one of each, in the order each frame step visits them.
std::vector<std::unique_ptr<EngineModule>> MakeEngineModules();

}  // namespace gb
