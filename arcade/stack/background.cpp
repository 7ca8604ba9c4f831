/*
 * Stretches a sprite over an orthographic camera's view, refitting after each frame's updates so a
 * new window shape or camera size is followed.
 */
#include "arcade/stack/background.h"

#include "engine/render/sprite.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(Background) {}

void Background::Awake() {
  backgroundSpriteRenderer = GetComponent<SpriteRenderer>();
  Fit();
}

void Background::LateUpdate() {
  Fit();
}

void Background::Fit() {
  if (!backgroundSpriteRenderer || !backgroundSpriteRenderer->sprite || !cameraToUse) return;
  transform().localScale = Vector3(1, 1, 1);
  const Sprite& sprite = *backgroundSpriteRenderer->sprite;
  const float spriteWidth = sprite.rect().width / sprite.pixelsPerUnit();
  const float spriteHeight = sprite.rect().height / sprite.pixelsPerUnit();
  const float size = cameraToUse->orthographicSize;
  // The view is 2 * size high: with size 5, a 1920x1080 screen and a sprite 4 units wide, x is
  // about 4.44.
  const float x = 2 * size / static_cast<float>(Screen::height()) *
                  static_cast<float>(Screen::width()) / spriteWidth;
  transform().localScale = Vector3(x, 2 * size / spriteHeight, 1);
}

}  // namespace arcade
