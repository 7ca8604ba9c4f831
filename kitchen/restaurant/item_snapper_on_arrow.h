#pragma once

#include "engine/engine.h"

namespace kitchen {

// The arrow pager of the menu picker: the children of `itemsToSnapHolder` are the pages; the
// current one stands at anchored (0, 0), the ones before it at `leftOutSidePoint`, the ones
// after it at `rightOutSidePoint`, and the arrows slide them.
class ItemSnapperOnArrow : public gb::Component {
  GB_CLASS(ItemSnapperOnArrow, gb::Component)
 public:
  gb::Ref<gb::SceneObject> itemsToSnapHolder;
  // While set, both arrows do nothing.
  bool carousel = false;
  int startIndex = 0;
  gb::Ref<gb::SceneObject> arrowLeft;
  gb::Ref<gb::SceneObject> arrowRight;
  gb::Ref<gb::SceneObject> leftOutSidePoint;
  gb::Ref<gb::SceneObject> rightOutSidePoint;
  int currentIndex = 0;

  void Start() override;
  void OnEnable() override;
  void GoRight();
  void GoLeft();
  // Slides `t1` to the world position `end` (z 0): one step at the end of each frame, 0.025 of
  // the way a step, 41 steps.
  gb::Sequence Move(gb::Ref<gb::SceneObject> t1, gb::Vector3 end);

 private:
  void ResetPages();
};

}  // namespace kitchen
