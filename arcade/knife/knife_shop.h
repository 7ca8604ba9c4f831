#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace arcade {

class Knife_hop;
class ShopItem;

// The knife shop under the kept "GeneralFunction": knife skins for apples, the highlighted one
// at a fixed price or a random locked one after a short flicker; the chosen skin is the knife
// the play scene throws.
class KnifeShop : public gb::Component {
  GB_CLASS(KnifeShop, gb::Component)
 public:
  gb::Ref<gb::SceneObject> shopUIParent;
  gb::Ref<gb::SceneObject> AdsBtn;
  gb::Ref<ShopItem> shopKnifePrefab;
  gb::Ref<gb::Transform> shopPageContent;
  gb::Ref<gb::Text> unlockKnifeCounterLbl;
  gb::Ref<gb::Button> unlockNowBtn;
  gb::Ref<gb::Button> unlockRandomBtn;
  gb::Ref<gb::Image> selectedKnifeImageUnlock;
  gb::Ref<gb::Image> selectedKnifeImageLock;
  gb::Ref<gb::Text> selectedKnifeImageName;
  gb::Ref<gb::SceneObject> knifeBackeffect1;
  gb::Ref<gb::SceneObject> knifeBackeffect2;
  int UnlockPrice = 250;
  int UnlockRandomPrice = 250;
  std::vector<gb::Ref<Knife_hop>> shopKnifeList;
  std::vector<std::string> shopKnifeName;
  static inline gb::Static<gb::Ref<KnifeShop>> intance;
  static inline gb::Static<gb::Ref<ShopItem>> selectedItem;
  std::shared_ptr<gb::AudioClip> onUnlocksfx;
  std::shared_ptr<gb::AudioClip> RandomUnlockSfx;
  std::vector<gb::Ref<ShopItem>> shopItems;
  bool unlockingRandom = false;

  void Start() override;
  void OnDestroy() override;

  void showShop();
  void SetupShop();
  void UpdateUI();
  void UnlockKnife();
  void UnlockRandomKnife();
  gb::Sequence RandomUnlock();
  void addApple();
  void AddApple();
  void ClearPlayerPrefs();

  // The stored chosen skin when it is one of the list; else (logged) skin 0.
  int ChosenIndex() const;

 private:
  ShopItem* Cell(int index) const;
  ShopItem* Highlighted() const;
  // The purchase's end: the skin is owned, recoloured and chosen.
  void Own(ShopItem* cell);
  static void ShortOfApples();
};

}  // namespace arcade
