#pragma once

#include "engine/engine.h"

namespace kitchen {

// The quality toast of a phase scene: the children of "ToastBg" are the five badges in quality
// order (Failed first, Perfect last).
class Toast : public gb::Component {
  GB_CLASS(Toast, gb::Component)
 public:
  static inline gb::Static<gb::Ref<Toast>> Instance;
  // Stay: a shown badge is not hidden by its timer.
  static inline gb::Static<bool> done{false};

  void Awake() override;
  // Shows badge `index` (1 to 5) for `time` seconds.
  void Show(int index, float time);
  void Show(int index);
  static void Stay();
  void Reset();
};

}  // namespace kitchen
