#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

namespace arcade {

class PileContainer;

// The block colour walks from one entry of the colour list to another, an eighth of the way per
// placed block; the two background colours drift to new targets every few seconds.
class ColorsHandler : public gb::Component {
  GB_CLASS(ColorsHandler, gb::Component)
 public:
  gb::Ref<PileContainer> pileContainer;
  std::shared_ptr<gb::Material> blockMaterial;
  std::vector<gb::Color> colorList;
  gb::Color currentColor;
  gb::Color targetColor;
  float lerper = 0;
  static constexpr float lerperIncrementValue = 0.125f;
  gb::Ref<gb::SpriteRenderer> bgSprite;
  gb::Ref<gb::SpriteRenderer> bgSpriteLayer;
  gb::Color targetBGColor;
  gb::Color targetBGLayerColor;
  gb::Color currentBGColor;
  gb::Color currentBGLayerColor;
  float changeBGColorEveryXSeconds = 20;
  float BGLerpingSpeed = 0.5f;
  float bgColorChangeTimer = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void ShiftOnCubePlacement();

 private:
  gb::Color RandomColor() const;
  void ShowBackground();
};

}  // namespace arcade
