#pragma once

#include "engine/engine.h"
#include "engine/ui/rect_transform.h"

namespace arcade {

// Base of the screen effects: an animation of the element it sits on, started by the element
// (`startEffect`), stepped every frame while it runs (`EffectUpdate`) and put back by `reset`.
class GUIEffect : public gb::Component {
  GB_CLASS(GUIEffect, gb::Component)
 public:
  gb::Ref<GUIEffect> startAfterThisEffect;  // scene data, not read
  float secondsToWaitToStart = 0;           // scene data, not read
  gb::Ref<gb::RectTransform> rect;
  bool isExecuting = false;
  bool isFinished = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  virtual void EffectUpdate() {}
  virtual void startEffect() {}
  virtual void reset() {}
  virtual gb::RectTransform* getRect();
};

// The size of a screen effect's reference rectangle (its canvas), else of the element's parent.
gb::Vector2 ParentCanvasSize(const gb::Ref<gb::RectTransform>& canvasParentRect,
                             gb::RectTransform* element);

}  // namespace arcade
