/*
 * Moves a sticker by giving its physics body a velocity towards a target point. OnBeginDrag notes
 * where the sticker was grabbed and frees the body, OnDrag just updates the target, and Update
 * turns the remaining distance into speed. DeactivateDecoration ends the pull. A drag has an
 * effect only while the gizmo has set decorationTransform.
 */
#include "chinese_food/dishes/decoration/decoration.h"

#include "chinese_food/dishes/decoration/decoration_transform.h"
#include "chinese_food/frame/drag_pointer.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/pointer_event_data.h"

namespace wok {

GB_DEFINE_CLASS(Decoration) {
  GB_FIELD(dragOffset);
  GB_FIELD(bEnableDrag);
  GB_FIELD(destintaion);
  GB_FIELD(sens);
  GB_FIELD(bMove);
  m.Method("DeactivateDecoration", &Decoration::DeactivateDecoration);
}

void NameDecorationLayers() {
  gb::LayerMask::SetLayerName(kDecorationLayer, "Decoration");
  gb::LayerMask::SetLayerName(kDecorationTransformLayer, "DecorationTransform");
}

gb::Vector3 Decoration::PointerWorld(gb::Vector2 screen) {
  gb::Vector3 p = DragPointer::ToWorld(screen, 0);
  p.z = 0;
  return p;
}

void Decoration::Start() {
  rigdbody = gameObject()->GetComponent<gb::Rigidbody2D>();
  collider = gameObject()->GetComponent<gb::Collider2D>();
  destintaion = transform().position();
}

void Decoration::OnBeginDrag(gb::PointerEventData& eventData) {
  if (!bEnableDrag || !decorationTransform) return;
  // Keeps the grabbed point under the finger: a press at x 3 on a sticker at x 2 stores 1, so a
  // pointer at x 5 later gives the target 4.
  dragOffset = PointerWorld(eventData.position) - transform().position();
  dragOffset.z = 0;
  if (rigdbody) {
    rigdbody->WakeUp();
    rigdbody->SetIsKinematic(false);
  }
  if (collider) collider->isTrigger = false;
}

void Decoration::OnDrag(gb::PointerEventData& eventData) {
  // A press that landed on a gizmo handle must not pull the sticker as well.
  if (!bEnableDrag || !eventData.IsPointerMoving() || !decorationTransform ||
      decorationTransform->bDecorationTransformButtonDown)
    return;
  bMove = true;
  destintaion = PointerWorld(eventData.position) - dragOffset;
  destintaion.z = 0;
}

void Decoration::OnEndDrag(gb::PointerEventData& /*eventData*/) {
  DeactivateDecoration();
}

void Decoration::Update() {
  if (!bEnableDrag || !bMove) return;
  gb::Vector3 here = transform().position();
  gb::Vector2 v((destintaion.x - here.x) * sens, (destintaion.y - here.y) * sens);
  // With sens at 10, a target 0.5 units away gives speed 5; from 1 unit on, the speed is held at
  // kMaxSpeed and keeps its direction.
  if (v.magnitude() > kMaxSpeed) v = v.normalized() * kMaxSpeed;
  if (rigdbody) rigdbody->velocity = v;
  if (decorationTransform) decorationTransform->transform().SetPosition(here);
}

void Decoration::DeactivateDecoration() {
  if (rigdbody) rigdbody->Sleep();
  bMove = false;
  if (collider) collider->isTrigger = true;
  if (rigdbody) rigdbody->SetIsKinematic(true);
  // Drops the old target, so no pull is left over from the finished drag.
  destintaion = transform().position();
}

}  // namespace wok
