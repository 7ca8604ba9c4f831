#pragma once

#include "engine/engine.h"
#include "pizza/data/doughs.h"

namespace pizza {

// A dough button of the dough step, with its own copy of a catalogue dough.
class DoughChooseBtn : public gb::Component {
  GB_CLASS(DoughChooseBtn, gb::Component)
 public:
  Dough_oven dough;

  // Chooses this dough: the step lays out its ingredients; the working pizza takes it.
  void ChooseDoughType();
  void playSound();
};

}  // namespace pizza
