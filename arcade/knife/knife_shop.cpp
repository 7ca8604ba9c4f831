/*
 * Sells knife skins for apples and hands the chosen one to the play scene. SetupShop builds one
 * cell per skin in list order, so cell index, object name and stored selection share one
 * numbering. Highlighting and choosing are separate: Highlighted finds the selected cell,
 * ChosenIndex reads the stored skin. Both purchases end in Own, which saves the result before
 * UpdateUI refreshes the panel, the shared prefab and the home picture.
 */
#include "arcade/knife/knife_shop.h"

#include "arcade/frame/audio_controller.h"
#include "arcade/frame/box_rules.h"
#include "arcade/frame/toast_hop.h"
#include "arcade/knife/game2_manager.h"
#include "arcade/knife/knife_hop.h"
#include "arcade/knife/main_menu2.h"
#include "arcade/knife/shop_item.h"
#include "engine/render/sprite_renderer.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;
using launcher::GlobalValue;

GB_DEFINE_CLASS(KnifeShop) {
  GB_FIELD(UnlockPrice);
  GB_FIELD(UnlockRandomPrice);
  GB_FIELD(shopKnifeName);
  GB_FIELD(unlockingRandom);
  m.Method("showShop", &KnifeShop::showShop);
  m.Method("SetupShop", &KnifeShop::SetupShop);
  m.Method("UpdateUI", &KnifeShop::UpdateUI);
  m.Method("UnlockKnife", &KnifeShop::UnlockKnife);
  m.Method("UnlockRandomKnife", &KnifeShop::UnlockRandomKnife);
  m.Method("RandomUnlock", &KnifeShop::RandomUnlock);
  m.Method("addApple", &KnifeShop::addApple);
  m.Method("AddApple", &KnifeShop::AddApple);
  m.Method("ClearPlayerPrefs", &KnifeShop::ClearPlayerPrefs);
}

namespace {

// The toast holder may be absent, in which case the message is dropped; the two sound helpers
// treat the audio controller the same way.
void Toast(const std::string& message) {
  if (Toast_hop* toast = Toast_hop::instance.get().get()) toast->ShowMessage(message, 1.5f);
}

void PlaySingle(const std::shared_ptr<AudioClip>& clip) {
  if (AudioController* audio = BoxAudio()) audio->PlaySingle(clip, 1);
}

void PlaybtnSfx() {
  if (AudioController* audio = BoxAudio()) audio->PlaybtnSfx();
}

}  // namespace

void KnifeShop::Start() {
  if (!intance.get()) {
    intance = this;
    SetupShop();
  }
  if (AdsBtn) AdsBtn->SetActive(GlobalValue::VideoAppear == 1);
}

void KnifeShop::OnDestroy() {
  if (intance.get() == this) intance = nullptr;
}

// A stored 12 with 8 skins logs the warning and gives 0. The stored value itself is left alone, so
// the next call warns again. An empty list gives 0 as well, which is no valid index then, so
// callers go through Cell or check the list first.
int KnifeShop::ChosenIndex() const {
  const int stored = Game2Manager::SelectedKnifeIndex();
  const int count = static_cast<int>(shopKnifeList.size());
  if (stored >= 0 && stored < count) return stored;
  Debug::LogWarning("Stored knife " + std::to_string(stored) + " is not one of the " +
                    std::to_string(count) + " knives; knife 0 is chosen");
  return 0;
}

// Null for an index without a cell, which includes every index when no cell prefab is set.
ShopItem* KnifeShop::Cell(int index) const {
  if (index < 0 || index >= static_cast<int>(shopItems.size())) return nullptr;
  return shopItems[static_cast<std::size_t>(index)].get();
}

ShopItem* KnifeShop::Highlighted() const {
  for (const auto& cell : shopItems)
    if (cell && cell->selected()) return cell.get();
  return nullptr;
}

void KnifeShop::SetupShop() {
  if (unlockNowBtn)
    if (auto* price = unlockNowBtn->GetComponentInChildren<Text>(true))
      price->text = std::to_string(UnlockPrice);
  if (unlockRandomBtn)
    if (auto* price = unlockRandomBtn->GetComponentInChildren<Text>(true))
      price->text = std::to_string(UnlockRandomPrice);
  shopItems.clear();
  if (shopKnifePrefab) {
    for (int i = 0; i < static_cast<int>(shopKnifeList.size()); ++i) {
      ShopItem* cell = Instantiate(shopKnifePrefab.get(),
                                   shopPageContent ? shopPageContent->gameObject() : nullptr);
      cell->gameObject()->SetActive(true);
      cell->setup(i, this);
      cell->gameObject()->SetName(std::to_string(i));
      shopItems.emplace_back(cell);
    }
  }
  // Goes through the cell's click handler, the one a tap uses, instead of only setting the
  // highlight.
  if (ShopItem* chosen = Cell(ChosenIndex())) chosen->OnClick();
}

void KnifeShop::showShop() {
  if (shopUIParent) shopUIParent->SetActive(true);
  // The highlight may have been left on a locked skin; opening the shop moves it back to the
  // chosen one.
  if (ShopItem* chosen = Cell(ChosenIndex()); chosen && !chosen->selected())
    chosen->SetSelected(true);
  UpdateUI();
}

void KnifeShop::UpdateUI() {
  // With nothing highlighted the detail view keeps its last content, while the counter and the
  // chosen prefab below are still refreshed.
  if (ShopItem* s = Highlighted()) {
    const bool unlocked = s->KnifeUnlock();
    std::shared_ptr<Sprite> picture = s->knifeImage ? s->knifeImage->sprite : nullptr;
    if (selectedKnifeImageUnlock) {
      selectedKnifeImageUnlock->sprite = picture;
      selectedKnifeImageUnlock->gameObject()->SetActive(unlocked);
    }
    if (selectedKnifeImageLock) {
      selectedKnifeImageLock->sprite = picture;
      selectedKnifeImageLock->gameObject()->SetActive(!unlocked);
    }
    if (selectedKnifeImageName && s->knifeName) selectedKnifeImageName->text = s->knifeName->text;
    if (knifeBackeffect1) knifeBackeffect1->SetActive(unlocked);
    if (knifeBackeffect2) knifeBackeffect2->SetActive(unlocked);
  }
  int owned = 0;
  for (const auto& cell : shopItems)
    if (cell && cell->KnifeUnlock()) ++owned;
  const int total = static_cast<int>(shopKnifeList.size());
  if (unlockKnifeCounterLbl)
    unlockKnifeCounterLbl->text = std::to_string(owned) + "/" + std::to_string(total);
  // Cells are counted against listed skins: at 8 of 8 nothing is left to sell. An empty list, 0 of
  // 0, disables the buttons too.
  if (owned == total) {
    if (unlockNowBtn) unlockNowBtn->interactable = false;
    if (unlockRandomBtn) unlockRandomBtn->interactable = false;
  }
  // ChosenIndex returns 0 even for an empty list, so the element access below needs this guard.
  if (shopKnifeList.empty()) return;
  // Uses the stored choice and not the highlight, so looking at a locked skin does not change the
  // knife that is thrown.
  Game2Manager::selectedKnifePrefab = shopKnifeList[static_cast<std::size_t>(ChosenIndex())];
  MainMenu2* home = MainMenu2::intance.get().get();
  Knife_hop* knife = Game2Manager::selectedKnifePrefab.get().get();
  if (home && home->selectedKnifeImage && knife)
    if (auto* picture = knife->GetComponent<SpriteRenderer>())
      home->selectedKnifeImage->sprite = picture->sprite;
}

void KnifeShop::ShortOfApples() {
  Toast("哟! 苹果不够了");
  PlaybtnSfx();
}

// The order matters: UpdateUI counts owned cells and reads the stored choice, so both must be
// written before it runs or the panel and the prefab would show the old state.
void KnifeShop::Own(ShopItem* cell) {
  cell->SetKnifeUnlock(true);
  cell->UpdateUIColor();
  Game2Manager::SetSelectedKnifeIndex(cell->index);
  UpdateUI();
}

void KnifeShop::UnlockKnife() {
  // A running draw moves the highlight from cell to cell, so buying the highlighted skin is
  // refused until it ends.
  if (unlockingRandom) return;
  // The balance is checked before ownership: 100 apples on an owned skin bring the apple message,
  // not the one about an unlocked skin. A balance equal to the price is enough.
  if (GlobalValue::Apple() < UnlockPrice) {
    ShortOfApples();
    return;
  }
  ShopItem* cell = Highlighted();
  if (!cell) return;
  if (cell->KnifeUnlock()) {
    Toast("它已经被解锁了!");
    PlaybtnSfx();
    return;
  }
  GlobalValue::Apple -= UnlockPrice;
  Own(cell);
  PlaySingle(onUnlocksfx);
}

void KnifeShop::UnlockRandomKnife() {
  bool anyLocked = false;
  for (const auto& cell : shopItems)
    if (cell && !cell->KnifeUnlock()) anyLocked = true;
  // Every skin owned: the price would buy nothing.
  if (!anyLocked) return;
  if (GlobalValue::Apple() < UnlockRandomPrice) {
    ShortOfApples();
    return;
  }
  if (!unlockingRandom) StartCoroutine("RandomUnlock");
}

// Makes two draws per locked skin, 0.2 s apart, and sells the last one drawn: 3 locked skins give
// 6 draws over 1.2 s. A draw that lands on the cell already highlighted makes no sound but still
// counts as a step. UnlockRandomKnife makes sure beforehand that there is a locked skin.
Sequence KnifeShop::RandomUnlock() {
  unlockingRandom = true;
  // Collected once for the whole draw; it stays accurate because UnlockKnife refuses to sell in
  // the meantime.
  std::vector<Ref<ShopItem>> locked;
  for (const auto& cell : shopItems)
    if (cell && !cell->KnifeUnlock()) locked.push_back(cell);
  Ref<ShopItem> drawn;
  const int steps = 2 * static_cast<int>(locked.size());
  for (int i = 0; i < steps; ++i) {
    drawn = locked[static_cast<std::size_t>(Random::Range(0, static_cast<int>(locked.size())))];
    if (drawn && !drawn->selected()) {
      drawn->SetSelected(true);
      PlaySingle(RandomUnlockSfx);
    }
    co_await WaitForSeconds{0.2f};
  }
  // The price is taken only after the last wait, so during the flicker the balance still shows the
  // full amount.
  GlobalValue::Apple -= UnlockRandomPrice;
  if (drawn) Own(drawn.get());
  unlockingRandom = false;
  PlaySingle(onUnlocksfx);
}

void KnifeShop::addApple() {
  GlobalValue::Apple += 500;
}

void KnifeShop::AddApple() {
  GlobalValue::Apple += 500;
}

void KnifeShop::ClearPlayerPrefs() {
  // Clears every stored preference and not just the shop's: the apple balance and the sound and
  // vibration settings live there too.
  PlayerPrefs::DeleteAll();
}

}  // namespace arcade
