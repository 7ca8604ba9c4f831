#pragma once

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"
#include "pizza/data/ingridient.h"

namespace gb {
class Animator;
class Collider2D;
}  // namespace gb

namespace pizza {

class DoughSceneController;
class IngridientTutorial;
class SauceSceneCotroller;

// One ingredient slot on the table of a bowl step. Only the slot whose turn it is can be
// dragged; touching the bowl sends it to the pour point, its pour animation fills the bowl, and
// it glides home and passes the turn on. Dropped elsewhere it glides home and keeps its turn.
class IngridientDragController : public gb::Component,
                                 public gb::IBeginDragHandler,
                                 public gb::IDragHandler,
                                 public gb::IEndDragHandler,
                                 public gb::IPointerClickHandler {
  GB_CLASS(IngridientDragController, gb::Component)
 public:
  // Pours like water: its pour point is not lowered.
  bool water = false;
  gb::Ref<gb::Animator> animator;
  gb::Vector3 startPos;
  // Moving by itself (from the bowl until home again): drags are ignored.
  bool learping = false;
  bool bowlCollEntered = false;
  int index = 0;
  bool enabledForDrag = false;
  Ingridient ingridient;
  int RemainingCutts = 0;
  bool salt_or_pepper = false;
  gb::Ref<gb::SceneObject> bowl;
  // Set when a drag ends: touching the bowl then does nothing.
  bool returnStreightToStart = false;
  gb::Ref<gb::SceneObject> labelName;
  gb::Ref<gb::SceneObject> topy;
  int siblingsIndex = 0;

  void Start() override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;
  // In the sauce step: salt or pepper goes over the bowl; an ingredient to cut opens the board.
  void OnPointerClick(gb::PointerEventData& eventData) override;
  void OnTriggerEnter2D(gb::Collider2D* other) override;
  void OnTriggerExit2D(gb::Collider2D* other) override;
  void OnApplicationPause(bool paused) override;
  void pausedFunc();

  // Events of the pour animations; goBack comes last.
  void fillBowl();
  void fillBowlWithTomatosOrGarlic();
  void fillWithOregano();
  void fillWithOil();
  void startSound();
  void stopSound();
  void goBack();

  // To the pour point in 2 s, then the pour animation.
  gb::Sequence reachFillPoint();
  // Home after the pour (1 s, then 0.2 s), then the turn passes on.
  gb::Sequence MoveBackIngridientOnStartPlace();
  // Home after a drop beside the bowl, keeping the turn.
  gb::Sequence MoveBackIngridientOnStartPlace2();
  gb::Sequence fillWithTomatos();
  gb::Sequence fillWithGarlics();
  void fillBowlAndPrepareNextIng();
  // Salt or pepper over the bowl, its stars lit.
  gb::Sequence MoveSaltOrPepperToBowlPos();
  // Grinding is done: the shaker goes home and passes the turn on.
  void salt_pepper_finished();

  // Eases towards `target` (factor 0.125 t each frame) until t reaches `seconds`.
  gb::Sequence Glide(gb::Vector3 target, float seconds);

 private:
  DoughSceneController* Dough() const;
  SauceSceneCotroller* Sauce() const;
  IngridientTutorial* Hint() const;
  bool DoughPanelShown() const;
  bool SaucePanelShown() const;
  // The step's pour point animations object.
  gb::SceneObject* FillPointAnimations() const;
  bool MyTurnInSauce() const;
  void OpenBoard();
  gb::Sequence RevealPieces(std::string holder, float gap);
};

}  // namespace pizza
