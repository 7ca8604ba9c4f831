#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace gb {
class Animator;
class Sprite;
}  // namespace gb

namespace pizza {

// A customer figure's pose and reaction: the animator bool "happy", and a picture with its line
// of text drawn from the happy or the unhappy lists.
class CharController : public gb::Component {
  GB_CLASS(CharController, gb::Component)
 public:
  gb::Ref<gb::Animator> animator;
  std::vector<std::shared_ptr<gb::Sprite>> reactionsHappy;
  std::vector<std::shared_ptr<gb::Sprite>> reactionsUnhappy;
  std::vector<std::string> reactionsHappytxt;
  std::vector<std::string> reactionsUnhappytxt;
  // The last picture chosen; the text of the same index goes with it.
  int index = 0;

  void Start() override;

  void HappyReaction();
  void UnhappyReaction();
  std::shared_ptr<gb::Sprite> randomFromHappyList();
  std::shared_ptr<gb::Sprite> randomFromUnHappyList();
  std::string FromHappyListTxt() const;
  std::string FromUnHappyTxt() const;

  // The index that a draw `r` from 0 to 12n - 13 picks in a list of n: r itself up to n - 1,
  // else r / 12 (small indices come up more often).
  static int ReactionIndex(int r, int n);
  // The range of the draw for a list of n (0 when n is 1).
  static int DrawRange(int n) { return 12 * n - 12; }

 private:
  std::shared_ptr<gb::Sprite> Pick(const std::vector<std::shared_ptr<gb::Sprite>>& list);
  gb::Animator* Pose();
};

}  // namespace pizza
