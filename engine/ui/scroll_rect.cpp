/*
 * Moves content inside a view by dragging, gliding and springing back, and converts its place to
 * and from fractions of the scrollable length. The maths runs on two rectangles in the view's
 * local space, which UpdateBounds refreshes and CalculateOffset reads, so they must match the
 * content's current position before an offset is computed. The drag handlers place the content
 * relative to the positions stored at drag start. LateUpdate samples the velocity during a drag,
 * runs the motion after it, and reports changes.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace gb {

GB_DEFINE_CLASS(ScrollRect) {}

namespace {

// Damps a pull past the edge: the result grows ever more slowly and approaches viewSize. Pulling
// 100 past the edge of a 400 wide view gives (1 - 1 / 1.1375) * 400, about 48.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize == 0) return 0;
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize *
         Mathf::Sign(overStretching);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return GetComponent<RectTransform>();
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  RectTransform* c = content.get();
  if (!view) return;
  viewBounds_ = view->rect();
  if (!c) {
    contentBounds_ = Rect();
    return;
  }
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  Vector2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
  for (auto& w : corners) {
    Vector3 l = view->transform().InverseTransformPoint(w);
    mn = Vector2::Min(mn, {l.x, l.y});
    mx = Vector2::Max(mx, {l.x, l.y});
  }
  Vector2 size = mx - mn;
  Vector2 centre = (mn + mx) * 0.5f;
  // Content smaller than the view counts as the view's size, around the content's pivot.
  Vector2 excess = viewBounds_.size() - size;
  // Example: a 100 wide content with pivot 0 at 0..100 in a 400 wide view has excess 300, so the
  // centre moves from 50 to 200 and the bounds become 0..400, with the left edge kept.
  if (excess.x > 0) {
    centre.x -= excess.x * (c->pivot().x - 0.5f);
    size.x = viewBounds_.width;
  }
  if (excess.y > 0) {
    centre.y -= excess.y * (c->pivot().y - 0.5f);
    size.y = viewBounds_.height;
  }
  contentBounds_ = Rect(centre - size * 0.5f, size);
}

// Returns the correction that closes the gap left at a view edge if the content moved by delta.
// With the view at 0..400 and the content at 0..1200, a delta of 50 puts the left edge at 50 and
// yields -50. The 0.001 margins keep rounding noise from counting as a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 mn = contentBounds_.min(), mx = contentBounds_.max();
  if (horizontal) {
    mn.x += delta.x;
    mx.x += delta.x;
    float maxOffset = viewBounds_.xMax() - mx.x;
    float minOffset = viewBounds_.xMin() - mn.x;
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical) {
    mn.y += delta.y;
    mx.y += delta.y;
    float maxOffset = viewBounds_.yMax() - mx.y;
    float minOffset = viewBounds_.yMin() - mn.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 current = c->anchoredPosition();
  // A locked axis keeps its current coordinate, whatever the caller computed for it.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (!(position == current)) {
    c->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
  RectTransform* view = viewRect();
  if (!view || !content) return;
  UpdateBounds();
  pointerStartLocalCursor_ = {};
  RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *view, eventData.position, eventData.pressEventCamera(), pointerStartLocalCursor_);
  // OnDrag works from these start values instead of adding up steps, so edge corrections made on
  // the way do not accumulate.
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  // OnDisable clears dragging_, so after disabling and enabling in mid-drag, moves are ignored
  // until a new OnBeginDrag.
  if (!dragging_ || eventData.button != PointerEventData::InputButton::Left ||
      !isActiveAndEnabled())
    return;
  RectTransform* view = viewRect();
  if (!view || !content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
          *view, eventData.position, eventData.pressEventCamera(), local))
    return;
  UpdateBounds();
  Vector2 pointerDelta = local - pointerStartLocalCursor_;
  Vector2 position = contentStartPosition_ + pointerDelta;
  // The delta is taken from the current position, not the start position, because contentBounds_
  // describes where the content is now.
  Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  // The full offset has just put the content back at the edge; Elastic then gives part of the pull
  // back. With an offset of -100 in a 400 wide view, the content rests about 48 past its edge.
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnEnable() {
  UpdateBounds();
  UpdatePrevData();
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity = {};
}

void ScrollRect::UpdatePrevData() {
  prevPosition_ = content ? content->anchoredPosition() : Vector2{};
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset({});
  if (!dragging_ && (!(offset == Vector2{}) || !(velocity == Vector2{})) && dt > 0) {
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity[axis];
        // The spring starts from the glide's velocity and hands its own back, so the motion stays
        // continuous when content runs over the edge.
        position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                           elasticity, dt, Mathf::Infinity);
        if (std::fabs(speed) < 1) speed = 0;
        velocity[axis] = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a velocity
        // of 1000 falls to 135 after one second however many frames that took. Speeds below 1 snap
        // to zero so that the glide ends.
        velocity[axis] *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity[axis]) < 1) velocity[axis] = 0;
        position[axis] += velocity[axis] * dt;
      } else {
        velocity[axis] = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Tests the position about to be set, so an overshoot is removed before the content is
      // moved.
      offset = CalculateOffset(position - c->anchoredPosition());
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  // Must run before UpdatePrevData, while prevPosition_ still holds the last recorded position.
  // The blend smooths jitter: at 60 frames per second each frame moves a sixth of the way to the
  // new sample, and a finger held still lets the velocity fade.
  if (dragging_ && inertia && dt > 0) {
    Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
    velocity = Vector2::Lerp(velocity, newVelocity, dt * 10);
  }
  if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      !(c->anchoredPosition() == prevPosition_)) {
    onValueChanged.Invoke(normalizedPosition());
    // Recorded after the listeners have run, so a move they make themselves does not raise another
    // event in the next frame.
    UpdatePrevData();
  }
}

float ScrollRect::horizontalNormalizedPosition() {
  UpdateBounds();
  // With nothing to scroll, the division below would be by zero or a negative length, so the
  // answer is just one of the two ends.
  if (contentBounds_.width <= viewBounds_.width ||
      Mathf::Approximately(contentBounds_.width, viewBounds_.width))
    return viewBounds_.xMin() > contentBounds_.xMin() ? 1.0f : 0.0f;
  return (viewBounds_.xMin() - contentBounds_.xMin()) / (contentBounds_.width - viewBounds_.width);
}

float ScrollRect::verticalNormalizedPosition() {
  UpdateBounds();
  if (contentBounds_.height <= viewBounds_.height ||
      Mathf::Approximately(contentBounds_.height, viewBounds_.height))
    return viewBounds_.yMin() > contentBounds_.yMin() ? 1.0f : 0.0f;
  return (viewBounds_.yMin() - contentBounds_.yMin()) /
         (contentBounds_.height - viewBounds_.height);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  SetNormalizedPosition(value, 0);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
  SetNormalizedPosition(value, 1);
}

// Places the content's lower edge so that the fraction `value` of the hidden length lies before
// the view. For a view at 0..400 and content 1200 wide, 0.25 hides 0.25 * 800 = 200, so the
// content's edge goes to -200. It sets the position directly, so it also works on an axis locked
// for dragging, and it stops the glide on that axis.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  float hiddenLength = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  float contentBoundsMinPosition = viewBounds_.min()[axis] - value * hiddenLength;
  float shift = contentBoundsMinPosition - contentBounds_.min()[axis];
  if (std::fabs(shift) > 0.01f) {
    Vector2 a = c->anchoredPosition();
    a[axis] += shift;
    c->SetAnchoredPosition(a);
    velocity[axis] = 0;
    UpdateBounds();
  }
}

}  // namespace gb
