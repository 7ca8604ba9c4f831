/*
 * Builds the dumpling picture with its sugar layer, and the spoon or strainer that carries
 * dumplings, for the scene builders to place. The sugar sprite is drawn in code once and then
 * shared by every dumpling. The spoon comes back without targets: the caller fills its
 * TargetPoint.
 */
#include "chinese_food/dishes/sweet_dumplings/scenes/coated_dumpling.h"

#include <cmath>
#include <vector>

#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/frame/spoon.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/image.h"

namespace wok::kit {

namespace {

// White grains scattered over a disc, denser towards the rim, the same for every run.
std::shared_ptr<gb::Sprite> SugarCoatArt() {
  static std::shared_ptr<gb::Sprite> art;
  if (art) return art;
  const int n = 64;
  auto t = std::make_shared<gb::Texture2D>(n, n, gb::TextureFormat::RGBA32, false);
  t->wrapMode = gb::TextureWrapMode::Clamp;
  t->filterMode = gb::FilterMode::Bilinear;
  // Clear but white, so that bilinear filtering does not darken the edges of the grains.
  std::vector<gb::Color32> px(static_cast<std::size_t>(n) * n, gb::Color32(255, 255, 255, 0));
  // The fixed seed gives the same pattern on every run.
  gb::RandomGenerator rng(17);
  for (int k = 0; k < 150; ++k) {
    // The radius runs from about 6.5 (the root of 0.05 times 29) to 29 pixels, leaving the middle
    // bare; the square root evens the grains out by area.
    float r = std::sqrt(rng.Range(0.05f, 1.0f)) * (n / 2 - 3);
    float a = rng.Range(0.0f, 6.2832f);
    int cx = static_cast<int>(n / 2 + r * std::cos(a));
    int cy = static_cast<int>(n / 2 + r * std::sin(a));
    // A grain is two by two pixels. With n at 64 the pixels reach from about 2 to 61; the bounds
    // test matters if the size or margin changes.
    for (int y = cy - 1; y <= cy; ++y)
      for (int x = cx - 1; x <= cx; ++x)
        if (x >= 0 && y >= 0 && x < n && y < n)
          px[static_cast<std::size_t>(y) * n + x] = gb::Color32(255, 255, 255, 255);
  }
  t->SetPixels32(px);
  t->Apply();
  art = gb::PlaceholderArt::SpriteOf(t);
  return art;
}

}  // namespace

gb::Image* CoatedDumpling(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                          bool coated, gb::Image** coat) {
  // A white picture under the dough colour, so that a flavour's tint shows as it is.
  gb::Image* d = Prop(name, parent, pos, {kDumplingSize, kDumplingSize}, gb::Color::white(), true);
  d->color = kDumplingDough;
  gb::Image* sugar = Prop("Sugar", d->gameObject(), {0, 0}, {kDumplingSize, kDumplingSize},
                          gb::Color::white(), true);
  sugar->sprite = SugarCoatArt();
  sugar->color = {1, 1, 1, coated ? 1.0f : 0.0f};
  // Taps must reach the dumpling under the sugar.
  sugar->raycastTarget = false;
  if (!coated) sugar->SetEnabled(false);
  // Hands out the coat, even a hidden one, so the caller can show it later; null means it is not
  // wanted.
  if (coat) *coat = sugar;
  return d;
}

Spoon* DumplingSpoon(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                     gb::Vector2 bowl, gb::Color color, gb::SceneObject* dishTopLeft,
                     gb::SceneObject* dishBottomRight) {
  gb::SceneObject* o = gb::kit::UIRect(name, parent, pos, bowl);
  // The handle first, so that the bowl and what it carries are drawn over it.
  gb::Image* handle =
      Prop("Handle", o, {bowl.x * 0.75f, bowl.y * 0.9f}, {bowl.x * 1.1f, 44}, color);
  handle->transform().SetLocalEulerAngles({0, 0, 40});
  Prop("Bowl", o, {0, 0}, bowl, color, true);
  auto* spoon = o->AddComponent<Spoon>();
  // At the object's origin, the middle of the bowl, so the bowl and not the handle decides what is
  // touched.
  spoon->TestPoint = &Marker("TestPoint", o, {0, 0})->transform();
  spoon->DishTopLeft = &dishTopLeft->transform();
  spoon->DishBottomRight = &dishBottomRight->transform();
  return spoon;
}

}  // namespace wok::kit
