#pragma once

#include "engine/engine.h"

namespace gb {
class Image;
}

namespace wok {

// A fill image showing a value from 0 to 1, set at once or moved there smoothly.
class ProgressBar : public gb::Component {
  GB_CLASS(ProgressBar, gb::Component)
 public:
  gb::Ref<gb::Image> ProgressBarFill;
  float speed = 0.4f;
  float Value = 0;

  void Awake() override;
  void SetProgress(float value, bool bSmoothChange);
  gb::Sequence SmoothUpdateProgres();

 private:
  float Fill() const;
  void SetFill(float f);
};

}  // namespace wok
