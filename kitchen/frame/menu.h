#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace kitchen {

// An animated panel whose open state is its animator's bool "IsOpen".
class Menu : public gb::Component {
  GB_CLASS(Menu, gb::Component)
 public:
  gb::Ref<gb::Animator> _animtor;

  bool IsOpen() const;
  void SetIsOpen(bool value);

  // Takes the animator and lets the panel fill the area of its anchors (zero offsets).
  void Awake() override;
  // Animation-event targets.
  void ResetObject();
  void DisableObject(std::string gameObjectName);
};

}  // namespace kitchen
