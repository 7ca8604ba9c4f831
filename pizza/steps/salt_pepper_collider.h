#pragma once

#include "engine/engine.h"

namespace pizza {

class SaltAndPepperController;

// One checkpoint star of the grinding ring.
class SaltPepperCollider : public gb::Component {
  GB_CLASS(SaltPepperCollider, gb::Component)
 public:
  // Armed: the next checkpoint to pass.
  bool collBehindPassed = false;
  gb::Ref<SaltAndPepperController> sapc;

  void Start() override;
  // The mill arm entered this checkpoint.
  void PassedColl();
};

}  // namespace pizza
