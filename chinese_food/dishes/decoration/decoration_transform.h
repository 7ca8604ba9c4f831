#pragma once

#include "engine/engine.h"

namespace gb {
class CanvasGroup;
class Image;
class PointerEventData;
}  // namespace gb

namespace wok {

// The gizmo around the selected sticker: a box with a scale handle on its lower right corner, a
// delete handle and a check handle. A press on a sticker selects it (handles first: a press on
// one belongs to the handle); the scale handle turns and scales box and sticker together.
class DecorationTransform : public gb::Component {
  GB_CLASS(DecorationTransform, gb::Component)
 public:
  gb::Ref<gb::Image> BoxImage;
  gb::Vector2 startSizeDelta;
  gb::Vector2 offsetSizeDelta{20, 20};
  float WorldToCanvasPercent = 0;
  gb::Ref<gb::Transform> ButtonScale;
  gb::Ref<gb::Transform> ButtonDelete;
  gb::Ref<gb::CanvasGroup> canvasGroup;
  gb::Ref<gb::SceneObject> ActiveDecoration;
  gb::Vector3 posOffset{0, 0, -5};
  bool bMoveDecoratins = false;
  bool bDecorationTransformButtonDown = false;

  // The radius of the press circle that finds handles and stickers, in world units.
  static constexpr float kPressRadius = 0.1f;
  // The scale handle's angle from the box centre when the box is not turned.
  static constexpr float kRestingAngle = 135;
  static constexpr float kMinScale = 0.5f;
  static constexpr float kMaxScale = 1.2f;

  void Awake() override;
  void Start() override;
  void Update() override;

  void ShowDecorationTransformTool();
  void HideDecorationTransformTool();
  void ResetDecorationTransform();
  void ResetDecorationTransform2();

  void ButtonCheckClicked();
  void ButtonDeleteClicked();
  void ButtonScale_PointerDown(gb::PointerEventData& eventData);
  void ButtonScale_PointerDrag(gb::PointerEventData& eventData);

  gb::Sequence FadeIn();
  gb::Sequence FadeOut();

  gb::Vector2 BoxSize() const;
  void SetBoxSize(gb::Vector2 size);

 private:
  void Select(gb::Vector3 pointer);
};

}  // namespace wok
