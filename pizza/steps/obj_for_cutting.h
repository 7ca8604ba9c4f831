#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "pizza/data/point.h"

namespace gb {
class Animator;
}  // namespace gb

namespace pizza {

// A piece to cut and its cut lines. The copy on "Canvas/PanelCut" is the board's record of the
// piece in work: it shares the piece's list of lines, so marking a line cut marks it on both.
class ObjForCutting : public gb::Component {
  GB_CLASS(ObjForCutting, gb::Component)
 public:
  // The piece kind; "Tomato" and "Garlic" have extra end animations.
  std::string name;
  std::shared_ptr<std::vector<Point>> points = std::make_shared<std::vector<Point>>();
  // The line now to be cut.
  int index = 0;
  gb::Ref<gb::Animator> part1;
  gb::Ref<gb::Animator> part2;
  gb::Ref<gb::Animator> part3;

  int count() const { return static_cast<int>(points->size()); }
  // The line at `index`, or null past the end.
  Point* current();

  void part1Animation();
  void part2Animation();
  void part3Animation();
};

}  // namespace pizza
