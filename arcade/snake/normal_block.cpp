/*
 * Gives a block a random life and colour when it starts or is enabled, then trades life against
 * the snake's balls on contact. Each hit fades the colour, lowers the number, removes the snake's
 * head and holds the camera; Break hides the block and lets the camera go. The object itself stays
 * until its row is refilled.
 */
#include "arcade/snake/normal_block.h"

#include "arcade/snake/camera_move.h"
#include "arcade/snake/player_movment.h"
#include "engine/physics3d/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(NormalBlock) {
  m.Method("_InitObject", &NormalBlock::_InitObject);
  GB_FIELD(_Count);
  GB_FIELD(_MaxCount);
  GB_FIELD(_ID);
  GB_FIELD(pre_random);
}

namespace {
// Switches picture, collider, sides and number together, so a hidden block can't be hit.
void ShowBlock(NormalBlock& block, bool shown) {
  if (auto* r = block.GetComponent<MeshRenderer>()) r->SetEnabled(shown);
  if (auto* c = block.GetComponent<BoxCollider>()) c->SetEnabled(shown);
  for (auto& side : block._SideBlock)
    if (side) side->SetActive(shown);
  if (block._TextCount) block._TextCount->SetActive(shown);
}
void ShowCount(const Ref<SceneObject>& text, int count) {
  if (!text) return;
  if (auto* t = text->GetComponent<TextMesh>()) t->text = std::to_string(count);
}
}  // namespace

const std::array<Color, 10>& NormalBlock::Palette() {
  static const std::array<Color, 10> colours = [] {
    const int rgb[10][3] = {{247, 195, 104}, {77, 217, 186},  {115, 151, 247}, {112, 185, 252},
                            {187, 232, 99},  {237, 121, 212}, {249, 228, 98},  {0, 216, 34},
                            {252, 99, 103},  {245, 131, 93}};
    std::array<Color, 10> c;
    for (int i = 0; i < 10; ++i)
      c[static_cast<std::size_t>(i)] =
          Color(rgb[i][0] / 255.0f, rgb[i][1] / 255.0f, rgb[i][2] / 255.0f, 1);
    return c;
  }();
  return colours;
}

void NormalBlock::Start() {
  _InitObject();
}

void NormalBlock::OnEnable() {
  _InitObject();
}

void NormalBlock::_InitObject() {
  ShowBlock(*this, true);
  PlayerMovment* snake = PlayerMovment::Find();
  const float s = snake ? snake->_TimeCountSpeed : 0;
  // Upper bounds are excluded: life is 1 to 14 up to ramp 20, 10 to 49 up to 30, then 10 to 149.
  // At 0.2 ramp a second those limits come after about 100 and 150 seconds of play.
  const int life = s <= 20   ? Random::Range(1, 15)
                   : s <= 30 ? Random::Range(10, 50)
                             : Random::Range(10, 150);
  _Count = _MaxCount = life;
  if (auto* r = GetComponent<MeshRenderer>())
    if (auto material = r->material()) material->color = getTargetColorBasedOnLife();
  ShowCount(_TextCount, _Count);
  if (_Count <= 0) Break();
}

// A draw equal to `pre_random` is replaced by a different index. A repeated 4 goes on even odds to
// 5 to 9 or to 0 to 3; the ends have one side only, so 9 goes to 0 to 8 and 0 to 1 to 9.
Color NormalBlock::getTargetColorBasedOnLife() {
  int a = Random::Range(0, 10);
  if (a != pre_random) {
    pre_random = a;
  } else if (a == 9) {
    a = Random::Range(0, 9);
  } else if (a == 0) {
    a = Random::Range(1, 10);
  } else if (Random::Range(0, 2) == 1) {
    a = Random::Range(pre_random + 1, 10);
  } else {
    a = Random::Range(0, pre_random);
  }
  targetColor = Palette()[static_cast<std::size_t>(a)];
  return targetColor;
}

// Mixes a little white into `colorMedium`, less for a long-lived block: a starting life of 10
// keeps 9/10 of the colour, a life of 1 turns white.
Color NormalBlock::getTargetColorFadedOnLife() {
  const float fraction =
      _MaxCount != 0 ? static_cast<float>(_MaxCount - 1) / static_cast<float>(_MaxCount) : 0;
  return Color::Lerp(Color::white(), colorMedium, fraction);
}

void NormalBlock::Break() {
  ShowBlock(*this, false);
  // The last hit may have left the camera held.
  if (CameraMove* camera = PlayerMovment::Follower()) camera->_isStop = false;
  if (_Effect) {
    SceneObject* burst = Instantiate(_Effect.get());
    burst->transform().SetPosition(transform().position());
    burst->transform().SetRotation(_Effect->transform().rotation());
    burst->SetActive(true);
    Destroy(burst, 0.3f);
  }
}

void NormalBlock::OnCollisionEnter(Collision* collision) {
  SceneObject* other = collision ? collision->gameObject.get() : nullptr;
  if (!other || other->tag() != "Player" || gameObject()->tag() != "BlockCollider") return;
  PlayerMovment* snake = PlayerMovment::Find();
  // Checked before the head test, so a spent block costs no ball. A life of 2 takes two balls and
  // breaks on the third contact.
  if (_Count <= 0) {
    Break();
    if (snake) snake->_PlaythisSound(1);
    return;
  }
  if (!snake || snake->Head() != &other->transform()) return;
  auto* r = GetComponent<MeshRenderer>();
  std::shared_ptr<Material> material = r ? r->material() : nullptr;
  if (material) {
    // Taken from the current colour, so the fades build up: after two hits on a life of 10, 0.81
    // of the first colour is left.
    colorMedium = material->color;
    material->color = getTargetColorFadedOnLife();
  }
  --_Count;
  ShowCount(_TextCount, _Count);
  snake->_RemoveFirstIndex();
  // While balls remain, the `_Move` that `_RemoveFirstIndex` scheduled ends this hold after 0.1
  // seconds.
  if (CameraMove* camera = PlayerMovment::Follower()) camera->_isStop = true;
}

}  // namespace arcade
