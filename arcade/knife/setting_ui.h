#pragma once

#include "engine/engine.h"
#include "engine/ui/toggle.h"

namespace arcade {

// The knife game's settings panel: the sound and vibration switches.
class SettingUI : public gb::Component {
  GB_CLASS(SettingUI, gb::Component)
 public:
  gb::Ref<gb::Toggle> soundToggle;
  gb::Ref<gb::Toggle> vibrationToggle;
  gb::Ref<gb::SceneObject> UIParent;
  static inline gb::Static<gb::Ref<SettingUI>> intance;

  void Awake() override;
  void Start() override;

  void showUI();
};

}  // namespace arcade
