/*
 * Passes vertical drags on the knife handle to the CutScript found on the main camera. The offset
 * between knife and pointer is taken when the drag begins and reused for each target height sent
 * to MoveKnife.
 */
#include "chinese_food/frame/knife_wok.h"

#include "chinese_food/frame/cut_script.h"
#include "chinese_food/frame/drag_pointer.h"
#include "chinese_food/frame/frame_calls.h"
#include "engine/ui/pointer_event_data.h"

using namespace gb;

namespace wok {

GB_DEFINE_CLASS(Knife_wok) {
  GB_FIELD(bEnableDrag);
  GB_FIELD(bDrag);
}

void Knife_wok::Start() {
  if (SceneObject* cam = FrameCalls::MainCamera()) cs = cam->GetComponent<CutScript>();
}

void Knife_wok::OnBeginDrag(PointerEventData& eventData) {
  // Without a cut script or its knife the drag is refused here, so OnDrag never works with a stale
  // offset.
  if (!bEnableDrag || !cs || !cs->knife) {
    bDrag = false;
    return;
  }
  bDrag = true;
  diffPos = cs->knife->position() - DragPointer::ToWorld(eventData.position, 0);
}

void Knife_wok::OnDrag(PointerEventData& eventData) {
  if (!bEnableDrag) {
    bDrag = false;
    return;
  }
  // The pointer's height is weighted by 1.4: one world unit of finger travel shifts the target by
  // 1.4.
  if (bDrag && cs) cs->MoveKnife(diffPos.y + 1.4f * DragPointer::ToWorld(eventData.position, 0).y);
}

void Knife_wok::OnEndDrag(PointerEventData&) {
  bDrag = false;
}

}  // namespace wok
