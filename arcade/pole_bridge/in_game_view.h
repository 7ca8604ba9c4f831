#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/tween_position.h"

namespace arcade {

// The walker's in-game view: score and apples, the tutorial's hand, and the good, great and
// perfect landing animations.
class InGameView : public gb::Component {
  GB_CLASS(InGameView, gb::Component)
 public:
  static inline gb::Static<gb::Ref<InGameView>> instance;
  gb::Ref<gb::Text> score;
  gb::Ref<gb::Text> apple;
  gb::Ref<gb::RawImage> touch;
  // [0] hand up, [1] hand pressed.
  std::vector<std::shared_ptr<gb::Texture>> handPosition;
  gb::Ref<gb::SceneObject> homeButton;
  gb::Ref<gb::TweenPosition> good;
  gb::Ref<gb::TweenPosition> great;
  gb::Ref<gb::TweenPosition> perfect;

  void Awake() override;
  void OnEnable() override;

  void GoodPointAnimation();
  void GreatPointAnimation();
  void PerfectPointAnimation();
  void ResetAnimation();
  void OnBack();
};

}  // namespace arcade
