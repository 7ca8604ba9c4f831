#pragma once

#include "engine/engine.h"

namespace gb {
class CanvasGroup;
}

namespace wok {

// The scene's click blocker: the full-screen object "BlockAll" whose canvas group swallows
// every touch while it blocks raycasts. Set at once, or after a delay in real time.
class BlockClicks_wok : public gb::Component {
  GB_CLASS(BlockClicks_wok, gb::Component)
 public:
  static inline gb::Static<gb::Ref<BlockClicks_wok>> Instance;

  gb::Ref<gb::CanvasGroup> BlockAll;

  void Awake() override;
  void Start() override;

  void SetBlockAll(bool blockRays);
  void SetBlockAllDelay(float time, bool blockRays);
  gb::Sequence _SetBlockAll(float time, bool blockRays);

  // Each skipped when the scene has no blocker.
  static void Block(bool blockRays);
  static void BlockDelay(float time, bool blockRays);

 private:
  gb::CanvasGroup* Group();
  gb::SequenceHandle pending_;
};

}  // namespace wok
