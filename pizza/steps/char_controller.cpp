/*
 * Draws a random reaction picture and keeps its index, so that the text getters can return the
 * line that belongs to it. A text getter must therefore follow the draw from the matching list,
 * since the happy and unhappy lists share the one index. The pose is separate and only sets an
 * animator bool.
 */
#include "pizza/steps/char_controller.h"

#include "engine/animation/animator.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(CharController) {
  m.Method("HappyReaction", &CharController::HappyReaction);
  m.Method("UnhappyReaction", &CharController::UnhappyReaction);
  GB_FIELD(index);
}

void CharController::Start() {
  animator = GetComponent<Animator>();
}

Animator* CharController::Pose() {
  // Covers a reaction asked for before Start has run.
  if (!animator) animator = GetComponent<Animator>();
  return animator.get();
}

void CharController::HappyReaction() {
  if (Animator* a = Pose()) a->SetBool("happy", true);
}

void CharController::UnhappyReaction() {
  if (Animator* a = Pose()) a->SetBool("happy", false);
}

int CharController::ReactionIndex(int r, int n) {
  // For n = 4 the draw is 0 to 35: 0 to 3 stand as they are, 4 to 11 give 0, 12 to 23 give 1 and
  // 24 to 35 give 2. Index 3 thus comes up once in 36 draws, index 1 thirteen times.
  return r > n - 1 ? r / 12 : r;
}

std::shared_ptr<Sprite> CharController::Pick(const std::vector<std::shared_ptr<Sprite>>& list) {
  const int n = static_cast<int>(list.size());
  SystemRandom random;
  index = ReactionIndex(random.Next(0, DrawRange(n)), n);
  if (index < 0 || index >= n) return nullptr;
  return list[static_cast<std::size_t>(index)];
}

std::shared_ptr<Sprite> CharController::randomFromHappyList() {
  return Pick(reactionsHappy);
}

std::shared_ptr<Sprite> CharController::randomFromUnHappyList() {
  return Pick(reactionsUnhappy);
}

namespace {
std::string At(const std::vector<std::string>& texts, int index) {
  if (index < 0 || index >= static_cast<int>(texts.size())) return "";
  return texts[static_cast<std::size_t>(index)];
}
}  // namespace

std::string CharController::FromHappyListTxt() const {
  return At(reactionsHappytxt, index);
}

std::string CharController::FromUnHappyTxt() const {
  return At(reactionsUnhappytxt, index);
}

}  // namespace pizza
