#pragma once

#include "engine/engine.h"

namespace arcade {

// The walker's relive panel: video and rating buttons; its back button gives the relive up.
class RelivePanel : public gb::Component {
  GB_CLASS(RelivePanel, gb::Component)
 public:
  gb::Ref<gb::Component> service;
  gb::Ref<gb::SceneObject> Cm;
  gb::Ref<gb::SceneObject> Video;

  void Start() override;

  void OnClickVideo();
  void OnClickCm();
  void OnBack();
};

}  // namespace arcade
