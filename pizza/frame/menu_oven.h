#pragma once

#include <string>

#include "engine/engine.h"

namespace gb {
class Animator;
}  // namespace gb

namespace pizza {

// An animated panel or pop-up: its animator's bool "IsOpen" plays the opening (true) or the
// closing (false) animation.
class Menu_oven : public gb::Component {
  GB_CLASS(Menu_oven, gb::Component)
 public:
  gb::Ref<gb::Animator> _animtor;

  // Takes the animator and stretches the panel over its whole parent.
  void Awake() override;

  bool IsOpen() const;
  void SetIsOpen(bool open);
  void ResetObject();
  void DisableObject(std::string gameObjectName);
};

}  // namespace pizza
