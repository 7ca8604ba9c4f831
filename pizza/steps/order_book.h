#pragma once

#include "engine/engine.h"

namespace gb {
class Text;
}  // namespace gb

namespace pizza {

// The order card of the step scenes: the ordered pizza's recipe, opened and closed by its
// button.
class OrderBook : public gb::Component {
  GB_CLASS(OrderBook, gb::Component)
 public:
  gb::Ref<gb::Text> bookText;
  // Where the card is placed when it opens.
  gb::Ref<gb::SceneObject> point;

  // The text of child 0 shows the order's recipe, composed once.
  void Start() override;
  // Toggles the card; a hidden card is first put at `point`.
  void Show();
  void Hide();
  void requestAnAdIfRecipeOpened();
  void hideNative() {}
};

}  // namespace pizza
