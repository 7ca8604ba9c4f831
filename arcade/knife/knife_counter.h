#pragma once

#include <vector>

#include "engine/engine.h"

namespace arcade {

// The knives-left display: one icon per knife the log asks for, greyed as knives are thrown.
class KnifeCounter : public gb::Component {
  GB_CLASS(KnifeCounter, gb::Component)
 public:
  // Icon template with a UI image.
  gb::Ref<gb::SceneObject> knifeIcon;
  gb::Color activeColor = gb::Color::white();
  gb::Color deactiveColor = gb::Color(0.2f, 0.2f, 0.2f, 1);
  static inline gb::Static<gb::Ref<KnifeCounter>> intance;
  std::vector<gb::Ref<gb::SceneObject>> iconList;

  void Awake() override;
  void OnDestroy() override;
  void setUpCounter(int totalKnife);
  void setHitedKnife(int val);
};

}  // namespace arcade
