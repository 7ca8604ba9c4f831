/*
 * Builds a fixed table of tutorial hints and looks entries up by scene name and phase. Small
 * helpers make one entry per gesture kind, and Build strings them together scene by scene. Entries
 * builds the table on first use and keeps it for the whole run, so the pointers that Find hands
 * out stay valid.
 */
#include "chinese_food/data/tutorial_hint_table.h"

namespace wok {

namespace {

using K = TutorialHintTable::Kind;
using E = TutorialHintTable::Entry;

// In this and the next three helpers the phase is passed twice, as the lookup key and as the index
// of the hint points.
E M(const char* s, int phase, float delay) {
  return {s, phase, K::Move, phase, delay, 0};
}
E T(const char* s, int phase, float delay) {
  return {s, phase, K::Tap, phase, delay, 0};
}
E R(const char* s, int phase, float delay) {
  return {s, phase, K::Repeating, phase, delay, 0};
}
// Only this kind sets a number of intermediate points; the other helpers leave it at 0.
E P(const char* s, int phase, float delay, int mid) {
  return {s, phase, K::MultiPoint, phase, delay, mid};
}
// An entry whose hint points are not those of its phase.
E At(E e, int index) {
  // The entry came in by value, so changing the index touches just this copy; its phase, the
  // lookup key, stays.
  e.index = index;
  return e;
}

std::vector<E> Build() {
  std::vector<E> t;
  auto add = [&t](std::initializer_list<E> es) { t.insert(t.end(), es); };
  // Making scenes that share one layout of hints.
  auto makeSpringRolls = [&add](const char* s) {
    add({T(s, 0, 2), T(s, 1, 2), T(s, 2, 2), M(s, 3, 2), T(s, 4, 2), M(s, 5, 2)});
  };
  // The variable is reused for scene after scene. Entries copy the name into a std::string, so
  // reassigning it does not alter those already added.
  const char* s = "NoodlesMakingMachine";
  add({T(s, 0, 2), T(s, 1, 2), T(s, 2, 2)});
  s = "BoilNoodles";
  // Phase 3 is a path with one intermediate point. Phase 4 is found under 4 but shows the hint
  // points of index 5.
  add({M(s, 0, 2), M(s, 1, 4), T(s, 2, 2), P(s, 3, 2, 1), At(T(s, 4, 2), 5)});
  s = "CookNoodles";
  add({M(s, 0, 2), T(s, 1, 4), T(s, 2, 2), T(s, 3, 2), M(s, 4, 2), M(s, 5, 2), M(s, 6, 2),
       R(s, 7, 2)});
  s = "EatNoodles";
  add({T(s, 0, 1)});
  s = "DimSumMakingMachine";
  add({T(s, 0, 2), M(s, 1, 2), T(s, 2, 2), P(s, 3, 2, 1), At(T(s, 4, 2), 5)});
  s = "CookDimSum";
  add({M(s, 0, 3), T(s, 1, 3), M(s, 2, 3)});
  add({P("EatDimSum", 0, 0, 1)});
  add({P("EatSpringRolls", 0, 0, 1)});
  s = "SpringRollsMixIngredients";
  add({M(s, 0, 3), M(s, 1, 3), M(s, 2, 3), P(s, 3, 3, 3)});
  add({P("SpringRollsBakeWrapper", 0, 2, 1)});
  makeSpringRolls("MakeSpringRolls");
  makeSpringRolls("SpringRollsBakeWrapper2");
  s = "FrySpringRolls";
  add({T(s, 0, 2), T(s, 1, 2), T(s, 2, 0), M(s, 3, 2), T(s, 4, 2)});
  s = "SweetDumplingsDough";
  add({M(s, 0, 2), R(s, 1, 2), M(s, 2, 2)});
  s = "MakeSweetDumplings";
  add({M(s, 0, 2), R(s, 1, 2), M(s, 2, 2), T(s, 3, 2)});
  s = "CookSweetDumplings";
  add({M(s, 0, 2), T(s, 1, 2), P(s, 2, 2, 1)});
  s = "SugarGlaze";
  add({M(s, 0, 2), R(s, 1, 2)});
  add({P("EatSweetDumplings", 0, 0, 1)});
  s = "FortuneCookieMixIngredients";
  add({M(s, 0, 2), M(s, 1, 2), M(s, 2, 2), M(s, 3, 2), M(s, 4, 2), P(s, 5, 2, 3)});
  s = "StretchAndCutDough";
  add({R(s, 0, 2), M(s, 1, 2), M(s, 2, 2)});
  add({M("BakeFortuneCookies", 0, 2)});
  add({M("WriteFortuneCookieMessage", 0, 2)});
  s = "MakeFortuneCookies";
  add({M(s, 0, 2), M(s, 1, 2), T(s, 2, 2)});
  s = "MeltChocolate";
  add({T(s, 0, 2), T(s, 1, 2), T(s, 2, 2), M(s, 3, 2)});
  s = "DecorateFortuneCookie";
  add({T(s, 0, 2), T(s, 1, 2)});
  add({T("EatFortuneCookie", 0, 2)});
  return t;
}

}  // namespace

const std::vector<TutorialHintTable::Entry>& TutorialHintTable::Entries() {
  static const std::vector<Entry> table = Build();
  return table;
}

const TutorialHintTable::Entry* TutorialHintTable::Find(std::string_view scene, int phase) {
  // A linear scan that needs an exact match of both scene and phase.
  for (const auto& e : Entries())
    if (e.scene == scene && e.phase == phase) return &e;
  return nullptr;
}

}  // namespace wok
