/*
 * Switches the click blocker on and off, at once or after a delay. The static calls reach the
 * scene's component through Instance, which Awake sets, and both ways end in SetBlockAll, which
 * looks the canvas group up if it is not yet held.
 */
#include "chinese_food/frame/block_clicks_wok.h"

#include "chinese_food/frame/wok_services.h"
#include "engine/ui/canvas_group.h"

namespace wok {

GB_DEFINE_CLASS(BlockClicks_wok) {
  m.Method("SetBlockAll", &BlockClicks_wok::SetBlockAll);
}

void BlockClicks_wok::Awake() {
  Instance = this;
  Group();
}

void BlockClicks_wok::Start() {
  wok::EnsureHostBridge();
}

gb::CanvasGroup* BlockClicks_wok::Group() {
  if (!BlockAll) {
    if (gb::SceneObject* o = gb::SceneObject::Find("BlockAll"))
      BlockAll = o->GetComponent<gb::CanvasGroup>();
  }
  return BlockAll.get();
}

void BlockClicks_wok::SetBlockAll(bool blockRays) {
  if (gb::CanvasGroup* g = Group()) g->blocksRaycasts = blockRays;
}

void BlockClicks_wok::SetBlockAllDelay(float time, bool blockRays) {
  // Only one delayed change can be pending, so a newer one replaces it. A direct SetBlockAll does
  // not cancel it.
  if (pending_.valid()) StopCoroutine(pending_);
  pending_ = StartCoroutine(_SetBlockAll(time, blockRays));
}

gb::Sequence BlockClicks_wok::_SetBlockAll(float time, bool blockRays) {
  co_await gb::WaitForSecondsRealtime{time};
  SetBlockAll(blockRays);
}

void BlockClicks_wok::Block(bool blockRays) {
  if (BlockClicks_wok* b = Instance.get()) b->SetBlockAll(blockRays);
}

void BlockClicks_wok::BlockDelay(float time, bool blockRays) {
  if (BlockClicks_wok* b = Instance.get()) b->SetBlockAllDelay(time, blockRays);
}

}  // namespace wok
