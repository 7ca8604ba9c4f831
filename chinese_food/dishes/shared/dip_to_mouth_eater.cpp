/*
 * Runs the dip-then-eat loop through named steps. The InSauce step takes the piece out of the drag
 * holder, remembers it in activeItem and sends it on to the mouth; DSEat destroys that same piece
 * and counts it off, and the count reaching zero calls Win. Prepare has to set the count before
 * the first step arrives, and once the round is over further steps are ignored.
 */
#include "chinese_food/dishes/shared/dip_to_mouth_eater.h"

#include "chinese_food/frame/arc_move.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/ui/image.h"

namespace wok {

GB_DEFINE_CLASS(DipToMouthEater) {}

void DipToMouthEater::Prepare() {
  if (differences().colourTables) {
    ColourFromTables();
  } else if (imgSauce) {
    for (auto& s : sauces())
      if (s) s->color = imgSauce->color;
  }
  left() = static_cast<int>(pieces().size());
}

gb::Sequence DipToMouthEater::LeadToTapToEat() {
  if (differences().lid && Lid() && LidEndPos()) {
    gb::Ref<gb::Transform> lid = Lid();
    co_await StartCoroutine(ArcMove::Move(lid.get(), lid->position(), LidEndPos()->position(),
                                          gb::Vector3(0, 2, 0), 0.8f, ArcMove::Clock::PhysicsStep));
    dish::SetActive(lid.get(), false);
  }
  co_await StartCoroutine(EatingStage::LeadToTapToEat());
}

void DipToMouthEater::NextPhase(std::string step) {
  // After either ending the pieces count no more.
  if (bRoundOver) return;
  // A prefix test, so any step name that begins with InSauce is accepted, whatever follows it.
  if (step.rfind("InSauce", 0) == 0) {
    gb::Transform* dipped = activeItemHolder ? activeItemHolder->GetChild(0) : nullptr;
    activeItem = dipped ? dipped->gameObject()->GetComponent<DragItem>() : nullptr;
    if (activeItem) activeItem->TargetPoint = {EatPos};
  } else if (step == "DSEat") {
    FrameCalls::StopAndPlaySound("EatSound");
    if (activeItem) gb::Destroy(activeItem->gameObject());
    activeItem = nullptr;
    --left();
    gb::Debug::Log("DSEat " + std::to_string(left()));
    // Opens the gate again for the remaining pieces, whose ItemNo is 1.
    DragItem::OneItemEnabledNo = 1;
    if (differences().eatStopsHint) Tutorial::Stop();
    if (left() <= 0) Win();
  }
}

void DipToMouthEater::OnOutOfTime() {
  // A piece can be in the holder before it was dipped, when activeItem does not yet point to it,
  // so the holder's child takes precedence.
  if (activeItemHolder && activeItemHolder->childCount() > 0)
    activeItem = activeItemHolder->GetChild(0)->gameObject()->GetComponent<DragItem>();
  if (activeItem) {
    activeItem->bDrag = false;
    activeItem->bIskoriscen = true;
  }
  // Every piece stops, not only one in the drag holder: eating one after the loss must not win.
  DragItem::OneItemEnabledNo = 3;
}

}  // namespace wok
