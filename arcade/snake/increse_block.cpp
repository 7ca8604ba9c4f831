/*
 * Draws a number when the pick-up starts or is enabled, shows it, and hands it to the snake when
 * the head enters the trigger. The pick-up then destroys itself, so it counts once.
 */
#include "arcade/snake/increse_block.h"

#include "arcade/snake/player_movment.h"
#include "engine/physics3d/capsule_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(IncreseBlock) {
  m.Method("_InitObject", &IncreseBlock::_InitObject);
  GB_FIELD(_Count);
  GB_FIELD(_ID);
}

void IncreseBlock::Start() {
  _InitObject();
}

void IncreseBlock::OnEnable() {
  _InitObject();
}

void IncreseBlock::_InitObject() {
  auto show = [this](bool shown) {
    if (auto* r = GetComponent<MeshRenderer>()) r->SetEnabled(shown);
    if (auto* c = GetComponent<CapsuleCollider>()) c->SetEnabled(shown);
    if (_TextCount) _TextCount->SetActive(shown);
  };
  show(true);
  PlayerMovment* snake = PlayerMovment::Find();
  const float s = snake ? snake->_TimeCountSpeed : 0;
  // The upper bound is excluded: 2 to 5 balls up to ramp 20, then 1 to 9. Without a snake the ramp
  // counts as 0.
  _Count = s <= 20 ? Random::Range(2, 6) : Random::Range(1, 10);
  if (_TextCount)
    if (auto* t = _TextCount->GetComponent<TextMesh>()) t->text = std::to_string(_Count);
  if (_Count <= 0) show(false);
}

void IncreseBlock::OnTriggerEnter(Collider* other) {
  if (!other || other->gameObject()->tag() != "Player") return;
  PlayerMovment* snake = PlayerMovment::Find();
  // Other objects may carry the "Player" tag, so the transform is compared with the current head.
  if (!snake || snake->Head() != &other->transform()) return;
  snake->AddBodyPartByInt(_Count);
  Destroy(gameObject());
}

}  // namespace arcade
