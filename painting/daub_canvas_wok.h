#pragma once

#include "painting/canvas_core.h"

namespace DaubCanvas {

// The cooking game's painting canvas (the fortune message, the sample paint screen): the canvas
// core with its default variant. After every upload it runs the hook the cooking game installs,
// which stops the game's tutorial pointer.
class DaubCanvas_wok : public CanvasCore {
  GB_CLASS(DaubCanvas_wok, CanvasCore)
 public:
  using Hook = void (*)();
  // Null uninstalls.
  static void SetAfterUploadHook(Hook hook) { afterUploadHook_ = hook; }

 protected:
  void AfterUpload() override;

 private:
  static inline Hook afterUploadHook_ = nullptr;
};

}  // namespace DaubCanvas
