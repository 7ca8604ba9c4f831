#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace gb {
class Image;
}

namespace wok {

// One of the four baked cookies of "MakeFortuneCookies": dragged to the work spot it stays there
// (and no other cookie can be taken) until the message paper is in and a tap folds it; then it
// flies home for good. Its children: 0 the flat cookie, 1 ("fc1") the cookie closed over the
// paper, 2 the folded cookie.
class FortuneCookieDrag : public gb::Component,
                          public gb::IBeginDragHandler,
                          public gb::IDragHandler,
                          public gb::IEndDragHandler,
                          public gb::IPointerClickHandler {
  GB_CLASS(FortuneCookieDrag, gb::Component)
 public:
  // Cookies may be dragged.
  static inline gb::Static<bool> bEnabled{false};
  // The hints of the first cookie are still due.
  static inline gb::Static<bool> bShowTut{true};

  gb::Vector3 StartPosition;
  gb::Vector3 StartScale{1, 1, 1};
  gb::Vector3 DragScale{1.3f, 1.3f, 1};
  gb::Vector3 EndScale{1.3f, 1.3f, 1};
  bool bDrag = false;
  bool bStretchDough = false;
  float x = 0;
  float y = 0;
  gb::Vector3 diffPos;
  // Folded: it can no longer be dragged.
  bool bIskoriscen = false;
  gb::Ref<gb::Transform> TestPoint;
  // The work spots.
  std::vector<gb::Ref<gb::Transform>> TargetPoint;
  int targetPointIndex = -1;
  float testDistance = 0.5f;
  gb::Ref<gb::Transform> ParentOld;
  gb::Ref<gb::Transform> DragItemParent;
  float scaleFactor = 1;
  gb::Ref<gb::Transform> TestTopMovementLimit;
  gb::Ref<gb::Transform> TestBotMovementLimit;
  gb::Ref<gb::Transform> TopMovementLimit;
  gb::Ref<gb::Transform> BotMovementLimit;
  // The message paper is in: a tap may fold the cookie.
  bool bShapeCookie = false;
  // 1 with the message paper, 2 folded.
  int shapeNo = -1;
  bool bMovingBack = false;
  bool appFoucs = true;

  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;
  void OnPointerClick(gb::PointerEventData& eventData) override;

  // Tints every direct child tagged "ScrollMenuColor".
  void SetColor(float r, float g, float b, float a);
  // From the message paper's snap steps.
  void AddedMessage();
  void TestTarget();
  gb::Sequence SnapToTarget(gb::SceneObject* target);
  gb::Sequence CChangeImage();
  gb::Sequence CChangeShape();
  gb::Sequence MoveBack();

 private:
  gb::Sequence TakeStartPose();
  // Child `from`'s picture fades out and child `to`'s in, both in `c`, at 2 a second.
  gb::Sequence CrossFade(int from, int to, gb::Color c);
  gb::Image* ChildImage(int i) const;
};

}  // namespace wok
