#pragma once

#include <vector>

#include "engine/engine.h"

namespace gb {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace gb

namespace wok {

// Turns a scroll view into a one-at-a-time carousel: it snaps to the nearest element when a
// fling slows down, draws the element in focus larger, and steps with two buttons. Sits on
// the scroll view's content (a grid of the elements); its parent is the viewport.
class ScrollRectSnapController_wok : public gb::Component {
  GB_CLASS(ScrollRectSnapController_wok, gb::Component)
 public:
  std::vector<float> snapPositions;
  float cellSizeX = 0;
  float cellSizeY = 0;
  float spacing = 0;
  float currentCharCheckTemp = 0;
  gb::Vector3 newLerpPosition;
  bool lerping = false;
  float lerpingSpeed = 0.1f;
  bool holdingRect = false;
  float focusedElementScale = 1;
  float unfocusedElementsScale = 0.7f;
  std::vector<gb::Ref<gb::SceneObject>> listOfCharacters;
  bool horizontalList = true;
  gb::Ref<gb::SceneObject> backwardButton;
  gb::Ref<gb::SceneObject> forwardButton;
  bool buttonPressed = false;
  int currentCharacter = 0;

  void Awake() override;
  void Update() override;

  void ForwardButtonPressed();
  void BackwardButtonPressed();
  void SetButtonActive(gb::SceneObject* button);
  void SetButtonInactive(gb::SceneObject* button);
  void SetLerpPositionToClosestSnapPoint();
  void SetCurrentCharacter();
  gb::Sequence ButtonPressed();

  // The content's local position along the scroll axis.
  float AxisPosition() const;
  // The element that snap position i centres.
  int ElementOfSnap(int i) const;

 private:
  int MatchingSnap() const;
  void ScaleElement(int i, float v);
  gb::ScrollRect* scrollView() const;
};

}  // namespace wok
