/*
 * Writes amounts to text labels, either at once or as a short count that runs as a coroutine on
 * the label's component.
 */
#include "kitchen/data/count_animation.h"

#include <cmath>
#include <string>

namespace kitchen {

using namespace gb;

Sequence CountLabel(Ref<Text> label, int lastAmount, int newAmount) {
  float a = 0;
  while (a < 1) {
    a += 0.2f;
    co_await WaitForSeconds{0.04f};
    // The label may have been destroyed during the wait, so it is tested again before each use.
    if (!label) co_return;
    float t = a < 1 ? a : 1;
    // Widening to double before subtracting avoids int overflow between distant amounts. From 100
    // to 200, the second step shows 140.
    double shown = lastAmount + (static_cast<double>(newAmount) - lastAmount) * t;
    label->SetText(std::to_string(static_cast<long long>(std::trunc(shown))));
  }
  if (label) label->SetText(std::to_string(newAmount));
}

void ShowAmount(Component* label, int amount) {
  if (!label) return;
  if (Text* text = label->GetComponent<Text>()) text->SetText(std::to_string(amount));
}

void StartCount(Component* label, int lastAmount, int newAmount) {
  if (!label || !label->gameObject()->activeInHierarchy()) return;
  if (Text* text = label->GetComponent<Text>())
    label->StartCoroutine(CountLabel(Ref<Text>(text), lastAmount, newAmount));
}

}  // namespace kitchen
