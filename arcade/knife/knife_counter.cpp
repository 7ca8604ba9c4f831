/*
 * Shows a row of knife icons and colours them by the number thrown. setUpCounter has to run first,
 * since setHitedKnife only recolours icons already in the list.
 */
#include "arcade/knife/knife_counter.h"

#include "engine/ui/image.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(KnifeCounter) {
  m.Method("setUpCounter", &KnifeCounter::setUpCounter);
  m.Method("setHitedKnife", &KnifeCounter::setHitedKnife);
}

void KnifeCounter::Awake() {
  if (!intance.get()) {
    intance = this;
    iconList.clear();
  } else if (intance.get() != this) {
    Destroy(gameObject());
  }
}

void KnifeCounter::OnDestroy() {
  if (intance.get() == this) intance = nullptr;
}

void KnifeCounter::setUpCounter(int totalKnife) {
  for (auto& icon : iconList)
    if (icon) Destroy(icon.get());
  iconList.clear();
  // Without a template the list stays empty and setHitedKnife has nothing to colour.
  if (!knifeIcon) return;
  for (int i = 0; i < totalKnife; ++i) {
    SceneObject* icon = Instantiate(knifeIcon.get(), gameObject());
    // The template may be hidden, so each copy is switched on.
    icon->SetActive(true);
    if (auto* image = icon->GetComponent<Image>()) image->color = activeColor;
    iconList.emplace_back(icon);
  }
}

// Recolours the whole row from the count, so a smaller value gives knives back: 3 and then 2 turns
// icon 2 active again.
void KnifeCounter::setHitedKnife(int val) {
  for (int i = 0; i < static_cast<int>(iconList.size()); ++i)
    if (SceneObject* icon = iconList[static_cast<std::size_t>(i)].get())
      if (auto* image = icon->GetComponent<Image>())
        image->color = i < val ? deactiveColor : activeColor;
}

}  // namespace arcade
