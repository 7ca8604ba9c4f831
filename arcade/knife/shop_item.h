#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace arcade {

class KnifeShop;
class Knife_hop;

// One cell of the knife shop: a skin's picture, name, lock and highlight.
class ShopItem : public gb::Component {
  GB_CLASS(ShopItem, gb::Component)
 public:
  int index = 0;
  gb::Ref<gb::Image> bgImage;
  // The skin picture, with a mask and, as its first child, the locked overlay.
  gb::Ref<gb::Image> knifeImage;
  gb::Ref<gb::Text> knifeName;
  gb::Ref<gb::SceneObject> selectIamge;
  gb::Color unlockKnifeBGColor = gb::Color(0.95f, 0.8f, 0.3f, 1);
  gb::Color lockKnifeBGColor = gb::Color(0.35f, 0.35f, 0.4f, 1);
  gb::Color unlockKnifeColor = gb::Color(1, 1, 1, 0);
  gb::Color lockKnifeColor = gb::Color(0.1f, 0.1f, 0.12f, 0.85f);
  std::shared_ptr<gb::AudioClip> unlockKnifesfx;
  std::shared_ptr<gb::AudioClip> lockKnifesfx;
  std::shared_ptr<gb::AudioClip> confirmKnifeSfx;
  gb::Ref<KnifeShop> shopRef;
  gb::Ref<Knife_hop> knifeRef;

  // Skin 0 is always owned; others by "KnifeUnlock_" + index.
  bool KnifeUnlock() const;
  void SetKnifeUnlock(bool unlocked);
  // The highlight: at most one cell of the shop has it (`KnifeShop::selectedItem`).
  bool selected() const;
  void SetSelected(bool value);

  void setup(int i, KnifeShop* shop);
  void UpdateUIColor();
  void OnClick();
};

}  // namespace arcade
