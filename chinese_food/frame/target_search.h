#pragma once

#include <vector>

#include "engine/engine.h"

namespace wok {

// The drop-target search the drag tools share: the index of the target nearest to `test` in the
// x/y plane, closer than `maxDistance`; with `onlyEmpty` targets that already hold a child are
// passed over. Missing targets are skipped, the earlier of two equally near targets wins, and
// -1 means none is in reach.
int NearestTargetIndex(gb::Vector3 test, const std::vector<gb::Ref<gb::Transform>>& targets,
                       float maxDistance, bool onlyEmpty);

}  // namespace wok
