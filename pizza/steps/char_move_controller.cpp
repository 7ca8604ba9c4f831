/*
 * Eases a figure towards moveVector in a coroutine and writes reaction text for the one named
 * "character". The target is read anew each frame, so changing it also bends a move already under
 * way.
 */
#include "pizza/steps/char_move_controller.h"

#include <algorithm>

#include "engine/ui/text.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(CharMoveController) {
  m.Method("moveChar", &CharMoveController::moveChar);
  m.Method("ReactionOnPizza", &CharMoveController::ReactionOnPizza);
  GB_FIELD(moveTimeDevideWith);
  GB_FIELD(moveVector);
}

void CharMoveController::moveCharTOSomePoint(Vector3 vector) {
  moveVector = vector;
  StartCoroutine("moveChar");
}

Sequence CharMoveController::moveChar() {
  float elapsed = 0;
  while (true) {
    elapsed += Time::deltaTime();
    co_await WaitForEndOfFrame{};
    // The share of the remaining distance covered this frame: 0.5 s with a divisor of 2 gives
    // 0.25. A divisor of 0 gives 1, a jump straight to the target.
    const float fraction =
        moveTimeDevideWith != 0 ? std::min(1.0f, elapsed / moveTimeDevideWith) : 1.0f;
    transform().SetPosition(Vector3::Lerp(transform().position(), moveVector, fraction));
    if (elapsed >= 1) break;
  }
}

void CharMoveController::ReactionOnPizza(std::string s) {
  if (gameObject()->name() != "character") return;
  Debug::Log("REACTION");
  if (text)
    if (auto* t = text->GetComponent<Text>()) t->text = s;
}

}  // namespace pizza
