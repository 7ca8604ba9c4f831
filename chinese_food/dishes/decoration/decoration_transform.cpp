/*
 * Selects stickers by press, shows the gizmo on the selected one, and turns and scales both from
 * the scale handle. Update sends a press to Select, which checks for an open menu, then the
 * handles, then the stickers. Selection is held in two places that must agree: ActiveDecoration
 * here and the link in the sticker's Decoration, which lets it follow drags. Showing and hiding
 * are opposing fades on one canvas group, whose interactable flag also gates scaling. Scaling
 * relies on the start size taken in Awake and the ratio taken in Start.
 */
#include "chinese_food/dishes/decoration/decoration_transform.h"

#include <cmath>

#include "chinese_food/dishes/decoration/decoration.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/menu_manager_wok.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

namespace wok {

GB_DEFINE_CLASS(DecorationTransform) {
  GB_FIELD(startSizeDelta);
  GB_FIELD(offsetSizeDelta);
  GB_FIELD(WorldToCanvasPercent);
  GB_FIELD(posOffset);
  GB_FIELD(bMoveDecoratins);
  GB_FIELD(bDecorationTransformButtonDown);
  m.Method("ShowDecorationTransformTool", &DecorationTransform::ShowDecorationTransformTool);
  m.Method("HideDecorationTransformTool", &DecorationTransform::HideDecorationTransformTool);
  m.Method("ResetDecorationTransform", &DecorationTransform::ResetDecorationTransform);
  m.Method("ResetDecorationTransform2", &DecorationTransform::ResetDecorationTransform2);
  m.Method("ButtonCheckClicked", &DecorationTransform::ButtonCheckClicked);
  m.Method("ButtonDeleteClicked", &DecorationTransform::ButtonDeleteClicked);
  m.Method("FadeIn", &DecorationTransform::FadeIn);
  m.Method("FadeOut", &DecorationTransform::FadeOut);
}

namespace {

gb::RectTransform* Rect(gb::Component* c) {
  return c ? c->gameObject()->GetComponent<gb::RectTransform>() : nullptr;
}

Decoration* DecorationOf(gb::SceneObject* sticker) {
  return sticker ? sticker->GetComponent<Decoration>() : nullptr;
}

void SetZ(gb::Transform& t, float z) {
  gb::Vector3 p = t.position();
  p.z = z;
  t.SetPosition(p);
}

}  // namespace

gb::Vector2 DecorationTransform::BoxSize() const {
  gb::RectTransform* r = Rect(BoxImage.get());
  return r ? r->sizeDelta() : gb::Vector2();
}

void DecorationTransform::SetBoxSize(gb::Vector2 size) {
  if (gb::RectTransform* r = Rect(BoxImage.get())) r->SetSizeDelta(size);
}

void DecorationTransform::Awake() {
  canvasGroup = gameObject()->GetComponent<gb::CanvasGroup>();
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
  }
  // The reference for the size limits and for the sticker's scale factor in
  // ButtonScale_PointerDrag.
  startSizeDelta = BoxSize();
}

void DecorationTransform::Start() {
  bDecorationTransformButtonDown = false;
  bMoveDecoratins = true;
  if (BoxImage && ButtonScale) {
    // Turns the centre-to-handle distance into a box side. 1.41 stands for the square root of 2,
    // as the handle sits on the diagonal. A side of 100 with the handle 1 unit to the right gives
    // 70.5, and the corner's distance of about 1.414 then gives back a side of about 100.
    WorldToCanvasPercent = BoxSize().x * 0.5f * 1.41f /
                           (ButtonScale->position().x - BoxImage->transform().position().x);
  }
}

void DecorationTransform::Update() {
  if (!gb::Input::GetMouseButtonDown(0) || !bMoveDecoratins) return;
  gb::Vector3 m = gb::Input::mousePosition();
  Select(Decoration::PointerWorld({m.x, m.y}));
}

void DecorationTransform::Select(gb::Vector3 pointer) {
  if (!MenuManager_wok::activeMenu->empty()) {
    HideDecorationTransformTool();
    return;
  }
  gb::Vector2 p(pointer.x, pointer.y);
  if (gb::Physics2D::OverlapCircle(p, kPressRadius,
                                   gb::LayerMask::GetMask({"DecorationTransform"}))) {
    // Stays set until a later press misses the handles, which keeps the sticker's OnDrag idle for
    // the whole handle drag.
    bDecorationTransformButtonDown = true;
    return;
  }
  bDecorationTransformButtonDown = false;
  std::vector<gb::Collider2D*> hits =
      gb::Physics2D::OverlapCircleAll(p, kPressRadius, gb::LayerMask::GetMask({"Decoration"}));
  if (hits.empty()) {
    HideDecorationTransformTool();
    return;
  }
  bool onSelected = false;
  // Where stickers overlap, a press that touches the selected one keeps it selected instead of
  // switching to another hit.
  for (gb::Collider2D* c : hits) onSelected = onSelected || c->gameObject() == ActiveDecoration;
  if (!onSelected) {
    // The former sticker returns to z 0 and loses its link, so it stops following drags.
    if (gb::SceneObject* previous = ActiveDecoration.get()) {
      SetZ(previous->transform(), 0);
      if (Decoration* d = DecorationOf(previous)) d->decorationTransform = nullptr;
    }
    gb::SceneObject* sticker = hits.front()->gameObject();
    ActiveDecoration = sticker;
    SetZ(sticker->transform(), -1);
    if (BoxImage) BoxImage->transform().SetRotation(sticker->transform().rotation());
    // Turning the box turns its handles too, so the delete handle is set upright again.
    if (ButtonDelete) ButtonDelete->SetRotation(gb::Quaternion::identity());
    sticker->transform().SetAsLastSibling();
    if (gb::RectTransform* r = sticker->GetComponent<gb::RectTransform>())
      SetBoxSize(r->rect().size() + offsetSizeDelta);
  }
  // Without this link the sticker's drag handlers return at once.
  if (Decoration* d = DecorationOf(ActiveDecoration.get())) d->decorationTransform = this;
  ShowDecorationTransformTool();
}

void DecorationTransform::ShowDecorationTransformTool() {
  if (ActiveDecoration)
    transform().SetPosition(ActiveDecoration->transform().position() + posOffset);
  // Both fades are stopped first, or a running one would pull alpha against the new one.
  StopCoroutine("FadeIn");
  StopCoroutine("FadeOut");
  StartCoroutine("FadeIn");
}

void DecorationTransform::HideDecorationTransformTool() {
  StopCoroutine("FadeIn");
  StopCoroutine("FadeOut");
  // Switched off at once rather than at the end of the fade, so the scale handle is dead while the
  // gizmo vanishes.
  if (canvasGroup) canvasGroup->interactable = false;
  StartCoroutine("FadeOut");
}

gb::Sequence DecorationTransform::FadeIn() {
  if (!canvasGroup) co_return;
  // Starts from the current alpha, so a half-finished fade out turns around without a jump. From 0
  // it takes about a quarter of a second.
  while (canvasGroup && canvasGroup->alpha < 1) {
    co_await gb::WaitForEndOfFrame{};
    canvasGroup->alpha += 4 * gb::Time::deltaTime();
  }
  canvasGroup->alpha = 1;
  canvasGroup->interactable = true;
}

gb::Sequence DecorationTransform::FadeOut() {
  if (!canvasGroup) co_return;
  while (canvasGroup && canvasGroup->alpha > 0) {
    co_await gb::WaitForEndOfFrame{};
    canvasGroup->alpha -= 3 * gb::Time::deltaTime();
  }
  // The last step can overshoot below 0, so the end value is set exactly.
  canvasGroup->alpha = 0;
}

void DecorationTransform::ResetDecorationTransform() {
  if (BoxImage) BoxImage->transform().localRotation = gb::Quaternion::identity();
  SetBoxSize(startSizeDelta);
}

// Unlike ResetDecorationTransform, this leaves the turn of the box alone.
void DecorationTransform::ResetDecorationTransform2() {
  SetBoxSize(startSizeDelta);
}

// Hides the gizmo but leaves ActiveDecoration set.
void DecorationTransform::ButtonCheckClicked() {
  HideDecorationTransformTool();
}

void DecorationTransform::ButtonDeleteClicked() {
  FrameCalls::PlayButtonClick();
  HideDecorationTransformTool();
  if (gb::SceneObject* sticker = ActiveDecoration.get()) {
    if (Decoration* d = DecorationOf(sticker)) d->decorationTransform = nullptr;
    gb::Destroy(sticker);
  }
  ActiveDecoration = nullptr;
}

void DecorationTransform::ButtonScale_PointerDown(gb::PointerEventData& /*eventData*/) {
  FrameCalls::PlayButtonClick();
}

void DecorationTransform::ButtonScale_PointerDrag(gb::PointerEventData& eventData) {
  if (!canvasGroup || !canvasGroup->interactable || !eventData.IsPointerMoving()) return;
  gb::Vector3 g = transform().position();
  gb::Vector3 q = Decoration::PointerWorld(eventData.position);
  float d = gb::Vector2::Distance({q.x, q.y}, {g.x, g.y});
  // The angle runs from pointer to centre, in degrees. With the pointer at lower right, offset (1,
  // -1), atan2(1, -1) is 135, which gives no turn. At upper right, (1, 1), it is -135, which gives
  // -270, the same as a quarter turn counterclockwise.
  float a = std::atan2(g.y - q.y, g.x - q.x) * 57.29578f - kRestingAngle;
  gb::Quaternion turn = gb::Quaternion::Euler(0, 0, a);
  if (BoxImage) BoxImage->transform().SetRotation(turn);
  float side = WorldToCanvasPercent * d;
  gb::Vector2 size(side, side);
  // The width decides for both axes: a start width of 100 keeps the box between 50 and 120.
  if (size.x > kMaxScale * startSizeDelta.x) {
    size = startSizeDelta * kMaxScale;
  } else if (size.x < kMinScale * startSizeDelta.x) {
    size = startSizeDelta * kMinScale;
  }
  SetBoxSize(size);
  if (ButtonDelete) ButtonDelete->SetRotation(gb::Quaternion::identity());
  if (gb::SceneObject* sticker = ActiveDecoration.get()) {
    // Clamped with the same limits as the box, so both stop together: a side of 300 against a
    // start of 100 gives 1.2.
    float s = gb::Mathf::Clamp(side / startSizeDelta.x, kMinScale, kMaxScale);
    sticker->transform().localScale = {s, s, s};
    sticker->transform().SetRotation(turn);
  }
}

}  // namespace wok
