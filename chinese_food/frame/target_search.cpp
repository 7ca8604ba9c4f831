/*
 * A single pass over the targets keeps the nearest distance so far and its index.
 */
#include "chinese_food/frame/target_search.h"

using namespace gb;

namespace wok {

int NearestTargetIndex(Vector3 test, const std::vector<Ref<Transform>>& targets, float maxDistance,
                       bool onlyEmpty) {
  // Nothing at 1000 or beyond ever counts, whatever the reach.
  float best = 1000;
  int index = -1;
  for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
    Transform* t = targets[i].get();
    // A missing target keeps its slot in the list, so the returned index still fits the caller's
    // vector.
    if (!t || (onlyEmpty && t->childCount() > 0)) continue;
    Vector3 p = t->position();
    float d = Vector2::Distance(Vector2(test.x, test.y), Vector2(p.x, p.y));
    if (d < best && d < maxDistance) {
      best = d;
      index = i;
    }
  }
  return index;
}

}  // namespace wok
