/*
 * Reuses track rows instead of spawning new ones: a "BlockSpwan" row that touches the trigger
 * jumps to `_SpwanPoint`, then its BlockScript draws fresh content.
 */
#include "arcade/snake/block_destroy.h"

#include "arcade/snake/block_script.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(BlockDestroy) {}

void BlockDestroy::OnTriggerEnter(Collider* other) {
  if (!other || other->gameObject()->tag() != "BlockSpwan" || !_SpwanPoint) return;
  SceneObject* row = other->gameObject();
  row->transform().SetPosition(_SpwanPoint->transform().position());
  if (auto* script = row->GetComponent<BlockScript>()) script->RandomBlockType();
}

}  // namespace arcade
