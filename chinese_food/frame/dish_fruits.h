#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"

namespace gb {
class Animator;
class Collider2D;
class Sprite;
}  // namespace gb

namespace wok {

// A dish of loose pieces that tips them into a pot: the pieces fall by physics, settle, and
// the dish flies back and goes away.
class DishFruits : public gb::Component {
  GB_CLASS(DishFruits, gb::Component)
 public:
  gb::Vector3 StartPos;
  gb::Ref<gb::Transform> EndPosition;
  gb::Ref<gb::Animator> animDish;
  gb::Ref<gb::Collider2D> colliderDish;
  std::vector<gb::Ref<gb::Collider2D>> collidersDishContent;
  gb::Ref<gb::Transform> EndParent;

  void Awake() override;

  gb::Sequence InsertFruits2();
  gb::Sequence InsertFruits();
  void EnableColliders();
  void DisableRigidbodys();
  void ChangeSprites(std::shared_ptr<gb::Sprite> sprFruit);
};

}  // namespace wok
