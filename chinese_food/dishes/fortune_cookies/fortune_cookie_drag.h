#pragma once

#include "chinese_food/frame/follow_finger_drag.h"

namespace gb {
class Image;
}

namespace wok {

// One of the four baked cookies of "MakeFortuneCookies": dragged to the work spot it stays there
// (and no other cookie can be taken) until the message paper is in and a tap folds it; then it
// flies home for good. Its children: 0 the flat cookie, 1 ("fc1") the cookie closed over the
// paper, 2 the folded cookie.
class FortuneCookieDrag : public FollowFingerDrag, public gb::IPointerClickHandler {
  GB_CLASS(FortuneCookieDrag, gb::Component)
 public:
  // Cookies may be dragged.
  static inline gb::Static<bool> bEnabled{false};
  // The hints of the first cookie are still due.
  static inline gb::Static<bool> bShowTut{true};

  // `TargetPoint` are the work spots; folded (`bIskoriscen`), it can no longer be dragged.
  bool bStretchDough = false;
  int targetPointIndex = -1;
  // The message paper is in: a tap may fold the cookie.
  bool bShapeCookie = false;
  // 1 with the message paper, 2 folded.
  int shapeNo = -1;

  FortuneCookieDrag() : FollowFingerDrag({1.3f, 1.3f, 1}, {1.3f, 1.3f, 1}) {}

  void Awake() override;
  void OnPointerClick(gb::PointerEventData& eventData) override;

  // Tints every direct child tagged "ScrollMenuColor".
  void SetColor(float r, float g, float b, float a);
  // From the message paper's snap steps.
  void AddedMessage();
  void TestTarget() override;
  gb::Sequence SnapToTarget(gb::SceneObject* target);
  gb::Sequence CChangeImage();
  gb::Sequence CChangeShape();
  gb::Sequence MoveBack();

 protected:
  bool Enabled() const override { return bEnabled; }
  void PickedUp() override;
  void DragLost() override;

 private:
  gb::Sequence TakeStartPose();
  // Child `from`'s picture fades out and child `to`'s in, both in `c`, at 2 a second.
  gb::Sequence CrossFade(int from, int to, gb::Color c);
  gb::Image* ChildImage(int i) const;
};

}  // namespace wok
