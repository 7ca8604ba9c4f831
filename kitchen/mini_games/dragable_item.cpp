/*
 * Carries an item with the pointer and fixes it to its target on contact. A drag stores the
 * position that letting go restores, while OnTriggerEnter2D parents the item to endPos and reports
 * it to the current manager.
 */
#include "kitchen/mini_games/dragable_item.h"

#include "engine/physics2d/physics2d.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "kitchen/mini_games/mini_game_drag_the_ingredients_manager.h"
#include "kitchen/mini_games/mini_game_steps.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(DragableItem) {
  GB_FIELD(keepImageEnabled);
  GB_FIELD(enableImageAtEnd);
  GB_FIELD(startPos);
  GB_FIELD(tmpPos);
}

void DragableItem::OnBeginDrag(PointerEventData&) {
  startPos = transform().position();
}

void DragableItem::OnDrag(PointerEventData& eventData) {
  tmpPos = mini_game::PointerWorldPosition(eventData.position);
  transform().SetPosition(tmpPos);
}

void DragableItem::OnEndDrag(PointerEventData&) {
  transform().SetPosition(startPos);
}

void DragableItem::OnTriggerEnter2D(Collider2D* other) {
  // An item without endPos also stops here, so it can be moved but is not placed.
  if (!other || !endPos || other->gameObject() != endPos.get()) return;
  SceneObject* target = endPos.get();
  transform().SetPosition(target->transform().position());
  gameObject()->SetParent(target);
  // Local values count from the parent, so they are set after SetParent.
  transform().localPosition = Vector3(0, 0, 0);
  transform().localScale = Vector3(1, 1, 1);
  if (auto* instance = MiniGameDragTheIngredientsManager::Instance->get())
    instance->IngredientDragged();
  if (!keepImageEnabled)
    if (Image* picture = GetComponent<Image>()) picture->SetEnabled(false);
  if (enableImageAtEnd)
    if (Image* picture = target->GetComponent<Image>()) picture->SetEnabled(true);
  // Placing is final: a later OnEndDrag would move the item back to startPos.
  SetEnabled(false);
}

}  // namespace kitchen
