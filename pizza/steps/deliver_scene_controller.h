#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "pizza/data/characters.h"

namespace gb {
class Sprite;
}  // namespace gb

namespace pizza {

// The delivery ("checkOrderAndDeliverPizza"): the pizza goes to the courier, the order check
// gives the verdict, the courier walks to the customer, the customer reacts, and a button takes
// the next order.
class DeliverSceneController : public gb::Component {
  GB_CLASS(DeliverSceneController, gb::Component)
 public:
  // The same customer list as the order desk's.
  std::shared_ptr<Characters> chars;
  // A placeholder at first, replaced by the ordered customer.
  gb::Ref<gb::SceneObject> Character;
  gb::Ref<gb::SceneObject> canvas;
  gb::Ref<gb::SceneObject> deliveryPizza;
  gb::Ref<gb::SceneObject> deliveryChar;
  gb::Ref<gb::SceneObject> deliveryCharPizzaPos;
  gb::Ref<gb::SceneObject> startPosOfDeliveryChar;
  gb::Ref<gb::SceneObject> startPosOfCharacter;
  // First child an image, second a text.
  gb::Ref<gb::SceneObject> dialogCloud;
  gb::Ref<gb::SceneObject> TakeAnotherOrderBtn;
  gb::Vector3 startPosDelPizza;
  bool happyWithPizza = false;
  std::string reaction;
  gb::Vector3 startPosTakeAnotherOrderBtn;

  void Start() override;

  void SetNewChar();
  void DeliverOrNot();
  void changePictureInCloud(std::shared_ptr<gb::Sprite> s);
  void takeAnotherOrder();

  // 1: the pizza to the courier.
  gb::Sequence PizzaToCourier();
  // 2: the verdict, then the courier walks with the pizza.
  gb::Sequence VerdictAndCourier();
  // 3: the customer comes and reacts; the button shows; one interstitial request.
  gb::Sequence CustomerReaction();
  // 4: the button's entrance ends.
  gb::Sequence ButtonEntrance();
  // 5: the next order, through the overlay.
  gb::Sequence NextOrder();
};

}  // namespace pizza
