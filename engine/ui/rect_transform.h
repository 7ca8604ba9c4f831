#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace gb {

// The rectangle of a UI object, placed inside its parent's rectangle by anchors, pivot, size
// and anchored position. It drives its object's local position (x, y): the anchored position
// is kept when the parent's rectangle or the anchors change, and a move of the transform by
// other code (transform().SetPosition, re-parenting with the world position kept) becomes the
// new anchored position. Layout is resolved when these values are read, and in each frame for
// the rectangles that changed (size, anchors, pivot, parent, activation, the screen) and those
// below them.
class RectTransform : public Component {
  GB_CLASS(RectTransform, Component)
 public:
  enum class Edge { Left, Right, Top, Bottom };
  enum class Axis { Horizontal, Vertical };

  // Fractions of the parent's rectangle; (0.5, 0.5) is its centre.
  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  // Both anchors at once (a point when min == max).
  void SetAnchors(Vector2 min, Vector2 max);
  // The point of this rectangle the position refers to, as a fraction of its size.
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  // Size minus the anchors' span of the parent (the plain size when both anchors coincide).
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);

  // The pivot relative to the anchor reference point.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 p);
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 p);
  // Lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);
  // Anchors spanning the whole parent and no offsets: the rectangle fills its parent.
  void Stretch();

  // In this object's local space (origin at the pivot).
  Rect rect() const;
  // Bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  RectTransform* parentRect() const;
  // Resolves this rectangle and those above it now.
  void ForceUpdateRectTransforms() const { ResolveChain(); }

  // Engine side: places the object against its parent.
  void ResolveSelf() const;
  // Engine side: places this rectangle and the active ones below it.
  void ResolveSubtree() const;
  // Engine side: counts the placements that moved an object (its local pose changed).
  static std::uint64_t layoutMoves() { return layoutMoves_; }

  void Awake() override;
  void OnEnable() override;
  void OnBeforeTransformParentChanged() override;
  void OnTransformParentChanged() override;

 private:
  friend class EventSystemModule;
  friend class HitTestPoses;
  void ResolveChain() const;
  // The same against a parent rectangle already known (`known`; none at the top of a chain).
  Rect RectIn(const Rect& parent) const;
  void ResolveSelfIn(const Rect* parent, bool known) const;
  Vector2 AnchorReference() const;
  Vector2 AnchorReferenceIn(const Rect& parent) const;
  // Before a change of this rectangle's layout: moves of this object and of the active ones below
  // it by other code become their anchored positions against the layout they were made in.
  void KeepMovesBelow() const;
  // After the change: this rectangle and those below it are placed in the next frame.
  void MarkChanged();
  template <class Set>
  void Change(Set set);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 anchored_;
  mutable Vector2 lastWritten_;
  mutable bool resolved_ = false;
  bool changed_ = false;  // waits in the event system's list of changed rectangles
  static inline std::uint64_t layoutMoves_ = 0;
};

}  // namespace gb
