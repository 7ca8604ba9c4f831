/*
 * Fills each place of a track row with a randomly drawn piece and keeps the spawned pieces in
 * `_BlockSet`, so that the next refill can destroy them first. Each draw goes through KindFor
 * together with the snake's current ramp, which makes the mix change during a run.
 */
#include "arcade/snake/block_script.h"

#include "arcade/snake/player_movment.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(BlockScript) {
  m.Method("RandomBlockType", &BlockScript::RandomBlockType);
  m.Method("_ResetPosition", &BlockScript::_ResetPosition);
  GB_FIELD(_BlockType);
}

// Draws 0 to 9 are normal blocks. Draw 10 is a line up to ramp 20 and a normal block after it, so
// lines fall from 2 in 13 to 1 in 13.
BlockScript::Kind BlockScript::KindFor(int t, float s) {
  if (t == 12) return Kind::Cap;
  if (t == 11 || (t == 10 && s <= 20)) return Kind::Line;
  return Kind::Normal;
}

void BlockScript::Start() {
  RandomBlockType();
}

void BlockScript::RandomBlockType() {
  for (auto& spawned : _BlockSet)
    if (spawned) Destroy(spawned.get());
  _BlockSet.clear();
  for (auto& place : _SpwanPoint) {
    if (!place) continue;
    _BlockType = Random::Range(0, 13);
    PlayerMovment* snake = PlayerMovment::Find();
    const Kind kind = KindFor(_BlockType, snake ? snake->_TimeCountSpeed : 0);
    const Ref<SceneObject>& prefab = kind == Kind::Cap    ? _CapBlock_Prefab
                                     : kind == Kind::Line ? _LineBlock_Prefab
                                                          : _NormalBlock_Prefab;
    if (!prefab) continue;
    SceneObject* o = Instantiate(prefab.get());
    o->transform().SetPosition(Vector3::zero());
    o->transform().SetRotation(Quaternion::identity());
    // Parented before the local scale and position are set, so those are relative to the place.
    o->transform().SetParent(&place->transform(), true);
    if (kind == Kind::Cap) {
      o->transform().localScale = Vector3(0.320624f, 0.06637092f, 0.320624f);
      o->transform().SetRotation(Quaternion::Euler(Vector3(180, 0, 0)));
    } else {
      o->transform().localScale = Vector3(1, 1, 1);
      o->transform().localRotation = Quaternion::identity();
    }
    o->transform().localPosition = Vector3::zero();
    o->SetActive(true);
    _BlockSet.push_back(o);
  }
}

// Without a reset object the row is refilled where it stands.
void BlockScript::_ResetPosition() {
  if (_ResetPositionObj) transform().SetPosition(_ResetPositionObj->transform().position());
  RandomBlockType();
}

}  // namespace arcade
