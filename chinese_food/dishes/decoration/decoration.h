#pragma once

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace gb {
class Collider2D;
class Rigidbody2D;
}  // namespace gb

namespace wok {

class DecorationTransform;

// The physics layers of the placed stickers ("Decoration") and of the gizmo's handles
// ("DecorationTransform"). The scene data that uses them names them for the project.
inline constexpr int kDecorationLayer = 9;
inline constexpr int kDecorationTransformLayer = 10;
void NameDecorationLayers();

// On every sticker: a drag pulls the sticker after the finger by velocity, so it trails the
// finger and comes to rest under it. Only the sticker the gizmo has selected follows drags.
class Decoration : public gb::Component,
                   public gb::IBeginDragHandler,
                   public gb::IDragHandler,
                   public gb::IEndDragHandler {
  GB_CLASS(Decoration, gb::Component)
 public:
  gb::Vector3 dragOffset;
  // Switched by the scene for every sticker at once.
  static inline gb::Static<bool> bEnableDrag{true};
  gb::Ref<DecorationTransform> decorationTransform;
  gb::Vector3 destintaion;
  float sens = 10;
  gb::Ref<gb::Rigidbody2D> rigdbody;
  gb::Ref<gb::Collider2D> collider;
  bool bMove = false;

  // The fastest the pull moves a sticker, in world units a second.
  static constexpr float kMaxSpeed = 10;

  void Start() override;
  void Update() override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;

  // At rest: asleep, kinematic, a trigger, pulled nowhere.
  void DeactivateDecoration();

  // The pointer's screen point on the plane z = 0 of the world.
  static gb::Vector3 PointerWorld(gb::Vector2 screen);
};

}  // namespace wok
