/*
 * Fills the order card with the recipe and toggles it. The text is composed in Start alone, so a
 * later change of the ordered pizza does not reach the card.
 */
#include "pizza/steps/order_book.h"

#include "engine/ui/text.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/scene_helpers.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(OrderBook) {
  m.Method("Show", &OrderBook::Show);
  m.Method("Hide", &OrderBook::Hide);
  m.Method("requestAnAdIfRecipeOpened", &OrderBook::requestAnAdIfRecipeOpened);
  m.Method("hideNative", &OrderBook::hideNative);
}

void OrderBook::Start() {
  if (SceneObject* first = gameObject()->GetChild(0)) bookText = first->GetComponent<Text>();
  GameMenager_crust* manager = Manager();
  // Without a text, a manager or an order, the label keeps what it had.
  if (bookText && manager && manager->orderedPizza)
    bookText->text = RecipeText(*manager->orderedPizza);
}

void OrderBook::Show() {
  if (gameObject()->activeSelf()) {
    Hide();
    return;
  }
  // With no `point` the card opens where it last stood.
  if (point) transform().SetPosition(point->transform().position());
  gameObject()->SetActive(true);
}

void OrderBook::Hide() {
  gameObject()->SetActive(false);
}

void OrderBook::requestAnAdIfRecipeOpened() {
  if (!gameObject()->activeSelf()) Debug::Log("Not Opened for request");
}

}  // namespace pizza
