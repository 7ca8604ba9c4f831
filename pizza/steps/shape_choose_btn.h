#pragma once

#include <memory>

#include "engine/engine.h"
#include "pizza/data/pizza.h"

namespace gb {
class Sprite;
}  // namespace gb

namespace pizza {

// A shape button of the stretch panel.
class ShapeChooseBtn : public gb::Component {
  GB_CLASS(ShapeChooseBtn, gb::Component)
 public:
  std::shared_ptr<gb::Sprite> shapeInMenu;
  // The outline, kept as the manager's `ShapeMask`.
  std::shared_ptr<gb::Sprite> shapeDough;
  Shapes shape = Shapes{0};
  // Kept as the manager's `mask`.
  std::shared_ptr<gb::Sprite> shapeMask;

  // Its image shows `shapeInMenu`.
  void Start() override;
  void SetShape();
  void playSound();
};

}  // namespace pizza
