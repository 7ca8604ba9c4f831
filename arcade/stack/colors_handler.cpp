/*
 * Recolours the current block as blocks are placed and lets two background sprites drift between
 * random list colours. The two are independent: ShiftOnCubePlacement advances the block colour
 * once per call, while Update drives the background by time.
 */
#include "arcade/stack/colors_handler.h"

#include <algorithm>

#include "arcade/stack/pile_container.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(ColorsHandler) {
  m.Method("ShiftOnCubePlacement", &ColorsHandler::ShiftOnCubePlacement);
  GB_FIELD(lerper);
  GB_FIELD(lerperIncrementValue);
  GB_FIELD(changeBGColorEveryXSeconds);
  GB_FIELD(BGLerpingSpeed);
  GB_FIELD(bgColorChangeTimer);
}

Color ColorsHandler::RandomColor() const {
  if (colorList.empty()) return Color::white();
  return colorList[static_cast<std::size_t>(Random::Range(0, static_cast<int>(colorList.size())))];
}

void ColorsHandler::Awake() {
  currentColor = RandomColor();
  targetColor = RandomColor();
  if (pileContainer && pileContainer->currentBlockMesh)
    blockMaterial = pileContainer->currentBlockMesh->material();
  if (blockMaterial) blockMaterial->color = currentColor;
}

void ColorsHandler::Start() {
  // Current and target start equal, so the background holds still until the timer first runs out.
  currentBGColor = targetBGColor = RandomColor();
  currentBGLayerColor = targetBGLayerColor = RandomColor();
  ShowBackground();
}

void ColorsHandler::ShowBackground() {
  if (bgSprite) bgSprite->color = currentBGColor;
  if (bgSpriteLayer) bgSpriteLayer->color = currentBGLayerColor;
}

void ColorsHandler::Update() {
  if (bgColorChangeTimer < changeBGColorEveryXSeconds) {
    bgColorChangeTimer += Time::deltaTime();
  } else {
    bgColorChangeTimer = 0;
    targetBGColor = RandomColor();
    targetBGLayerColor = RandomColor();
  }
  if (currentBGColor != targetBGColor) {
    // A fraction of the remaining gap, about 0.008 per frame at 60 frames a second, so the drift
    // slows as it nears the target.
    const float t = BGLerpingSpeed * Time::deltaTime();
    currentBGColor = Color::Lerp(currentBGColor, targetBGColor, t);
    currentBGLayerColor = Color::Lerp(currentBGLayerColor, targetBGLayerColor, t);
    ShowBackground();
  }
}

void ColorsHandler::ShiftOnCubePlacement() {
  // The growing fraction applies to a colour that has already moved, so the steps compound: 1/8 of
  // the way, then 2/8 of the rest, about 34% after two calls. The eighth call has lerper at 1 and
  // lands on the target, and a new one is drawn.
  lerper += lerperIncrementValue;
  currentColor = Color::Lerp(currentColor, targetColor, lerper);
  if (pileContainer && pileContainer->currentBlockMesh)
    pileContainer->currentBlockMesh->material()->color = currentColor;
  if (lerper >= 1) {
    lerper = 0;
    // A list without another colour keeps the target (drawing would never end).
    const Color now = currentColor;
    if (std::any_of(colorList.begin(), colorList.end(), [&](const Color& c) { return c != now; })) {
      do {
        targetColor = RandomColor();
      } while (targetColor == currentColor);
    }
  }
}

}  // namespace arcade
