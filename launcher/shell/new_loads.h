#pragma once

#include "engine/engine.h"

namespace launcher {

// The start-up loader of the first scene: asks the host for the launcher layout, then opens
// the launcher two seconds later with whatever layout is stored by then.
class newLoads : public gb::Component {
  GB_CLASS(newLoads, gb::Component)
 public:
  void Awake() override;
  void Start() override;
  void IntoMainUI();
};

}  // namespace launcher
