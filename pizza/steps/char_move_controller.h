#pragma once

#include <string>

#include "engine/engine.h"

namespace pizza {

// Moves a customer figure to a point and writes a reaction line.
class CharMoveController : public gb::Component {
  GB_CLASS(CharMoveController, gb::Component)
 public:
  gb::Ref<gb::SceneObject> text;
  // Divides the easing fraction of a move.
  float moveTimeDevideWith = 1;
  gb::Vector3 moveVector;

  // `moveVector` := the world point; starts "moveChar".
  void moveCharTOSomePoint(gb::Vector3 vector);
  // Each frame for 1 s towards `moveVector` by elapsed / `moveTimeDevideWith`.
  gb::Sequence moveChar();
  // Only a figure whose object is named "character" writes it.
  void ReactionOnPizza(std::string s);
};

}  // namespace pizza
