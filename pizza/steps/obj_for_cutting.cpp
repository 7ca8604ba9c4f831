/*
 * Hands out the cut line that is due and starts the end animations of the piece's parts. The three
 * part methods share one helper, which does nothing for a part without an animator.
 */
#include "pizza/steps/obj_for_cutting.h"

#include "engine/animation/animator.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(ObjForCutting) {
  m.Method("part1Animation", &ObjForCutting::part1Animation);
  m.Method("part2Animation", &ObjForCutting::part2Animation);
  m.Method("part3Animation", &ObjForCutting::part3Animation);
  GB_FIELD(name);
  GB_FIELD(index);
}

Point* ObjForCutting::current() {
  if (index < 0 || index >= count()) return nullptr;
  // The pointer goes into the shared list itself, so a change made through it shows on each holder
  // of the list; it stays good only until the list grows.
  return &(*points)[static_cast<std::size_t>(index)];
}

namespace {
void PlayAction(const Ref<Animator>& part) {
  if (!part) return;
  part->SetEnabled(true);
  part->Play("action");
}
}  // namespace

void ObjForCutting::part1Animation() {
  PlayAction(part1);
}

void ObjForCutting::part2Animation() {
  PlayAction(part2);
}

void ObjForCutting::part3Animation() {
  PlayAction(part3);
}

}  // namespace pizza
