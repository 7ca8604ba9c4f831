/*
 * Judges the made pizza against the order, caps repeated items and opens video-locked ones. At
 * game entry InitPlayerPrefsAndUnlockItems reads the stored name lists and clears the locks they
 * cover; unlock later clears one lock, appends "#" and the item's name to the same list and saves
 * it, so the next entry finds it. Before unlock runs, `type` and the matching pending item must be
 * set.
 */
#include "pizza/frame/game_menager_crust.h"

#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "launcher/core/global_value.h"
#include "pizza/frame/unlock_list.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(GameMenager_crust) {
  m.Method("check", &GameMenager_crust::check);
  m.Method("CreateSpriteFromPaintTexture", &GameMenager_crust::CreateSpriteFromPaintTexture);
  m.Method("InitPlayerPrefsAndUnlockItems", &GameMenager_crust::InitPlayerPrefsAndUnlockItems);
  m.Method("unlock", &GameMenager_crust::unlock);
  GB_FIELD(MainSceneAlreadyLoadedOnce);
  GB_FIELD(charPrefabIndex);
  GB_FIELD(lastOneIndexOfChars);
  GB_FIELD(indexOfScene);
  GB_FIELD(PaintSceneBack);
  GB_FIELD(type);
  GB_FIELD(counterForInterstitial);
  GB_FIELD(TutorialEnabledOnDoughScene);
  GB_FIELD(TutorialEnabledOnMakeSauceScene);
  GB_FIELD(TutorialEnabledOnPaintScene);
  GB_FIELD(TutorialEnabledOnCheeseAndToppingsScene);
  GB_FIELD(TutorialEnabledOnBakingScene);
}

// The first manager registers itself and survives scene loads. A later one destroys its own
// object, so the pizza, order and flow values of the first stay in use.
void GameMenager_crust::Awake() {
  if (!instance.get()) {
    instance = this;
    DontDestroyOnLoad(gameObject());
  } else if (instance.get().get() != this) {
    Destroy(gameObject());
  }
}

namespace {

template <class Item>
bool Capped(const std::vector<Item>& items, const std::string& name) {
  // Counting stops at the twentieth equal name, so 19 entries return false and 20 return true.
  int count = 0;
  for (const Item& item : items)
    if (item.name == name && ++count >= GameMenager_crust::MaxSameItemsOnPizza) return true;
  return false;
}

// One list criterion of the order check: every ordered name at least once on the pizza (each
// equal name writing `pass`), or nothing on the pizza when the order names nothing.
template <class Item>
bool ListMatches(const std::vector<Item>& ordered, const std::vector<Item>& made, const char* pass,
                 const char* missing, const char* unwanted) {
  // An empty order list is strict: a single item on the pizza fails it. The loop below would
  // accept anything here, because it has no name to look for.
  if (ordered.empty()) {
    if (made.empty()) return true;
    Debug::Log(unwanted);
    return false;
  }
  // Neither amounts nor extra names count against the player. One olive ordered passes with three
  // olives and a mushroom made, and two olives ordered pass with one made.
  for (const Item& want : ordered) {
    bool found = false;
    for (const Item& have : made) {
      // The scan goes on after a match, so three olives on the pizza write the pass line three
      // times.
      if (have.name != want.name) continue;
      Debug::Log(pass);
      found = true;
    }
    if (!found) {
      Debug::Log(missing);
      return false;
    }
  }
  return true;
}

}  // namespace

bool GameMenager_crust::checkIfMaxNumberOfCheese(const std::string& name) const {
  return Capped(pizza.cheeses, name);
}
bool GameMenager_crust::checkIfMaxNumberOfTopping(const std::string& name) const {
  return Capped(pizza.toppings, name);
}
bool GameMenager_crust::checkIfMaxNumberOfSeasoning(const std::string& name) const {
  return Capped(pizza.seasoning, name);
}

bool GameMenager_crust::CheckIfPizzaIsSameAsOrdered() {
  // A null order is compared as a default-constructed pizza, so the check needs no separate null
  // branch.
  static const Pizza kNoOrder;
  const Pizza& order = orderedPizza ? *orderedPizza : kNoOrder;
  // This is the one criterion that fails without a debug line.
  if (EnumText(order.bakedOption) != EnumText(pizza.bakedOption)) return false;
  if (order.dough.name != pizza.dough.name) {
    Debug::Log("Ne valja testo");
    return false;
  }
  Debug::Log("Valja testo");
  if (order.shape != pizza.shape) {
    Debug::Log("Ne valja okvir tj oblik");
    return false;
  }
  Debug::Log("Dobar okvir");
  if (!ListMatches(order.toppings, pizza.toppings, "valja toping", "Ne valja topping 1",
                   "Ne valja topping 2"))
    return false;
  if (!ListMatches(order.cheeses, pizza.cheeses, "valja sir", "Ne valja cheeses 1",
                   "Ne valja cheeses 2"))
    return false;
  if (!ListMatches(order.seasoning, pizza.seasoning, "valja seasoning", "Ne valja seasoning 1",
                   "Ne valja seasoning 2"))
    return false;
  if (order.putSauceOnPizza != pizza.putSauceOnPizza) {
    Debug::Log("Ne valja sauce");
    return false;
  }
  Debug::Log("valja sauce");
  return true;
}

void GameMenager_crust::check() {
  Debug::Log(CheckIfPizzaIsSameAsOrdered() ? "True" : "False");
}

void GameMenager_crust::CreateSpriteFromPaintTexture(float, float) {
  // Without a painted texture the old sprite is dropped rather than kept. The pivot is the centre,
  // at 100 pixels per unit.
  sprite = textura ? Sprite::Create(textura,
                                    Rect(0, 0, static_cast<float>(textura->width()),
                                         static_cast<float>(textura->height())),
                                    {0.5f, 0.5f}, 100)
                   : nullptr;
}

void GameMenager_crust::InitPlayerPrefsAndUnlockItems() {
  counterForInterstitial = 0;
  const bool videosOffered = launcher::GlobalValue::VideoAppear == 1;
  const std::string toppingList = PlayerPrefs::GetString("toppingsUnlocked", "");
  const std::string cheeseList = PlayerPrefs::GetString("cheesesUnlocked", "");
  const std::string seasoningList = PlayerPrefs::GetString("seasoningsUnlocked", "");
  // Without video offers every item opens, whatever the lists hold.
  auto opens = [videosOffered](const std::string& list, const std::string& name) {
    return !videosOffered || UnlockListHas(list, name);
  };
  // `video_unlocked` is true while an item is still locked, so false opens it, just like
  // `video_locked` on seasonings. This method only clears locks and never sets one; null
  // catalogues and null entries are skipped.
  if (toppings)
    for (auto& category : toppings->toppingsCatgegories)
      for (auto& t : category.toppings)
        if (t && opens(toppingList, t->name)) t->video_unlocked = false;
  if (videosOffered) Debug::Log("AAAA: " + LogExcerpt(toppingList));
  if (cheeses)
    for (auto& c : cheeses->cheeses)
      if (c && opens(cheeseList, c->name)) c->video_unlocked = false;
  if (seasonings)
    for (auto& s : seasonings->seasonings)
      if (s && opens(seasoningList, s->name)) s->video_locked = false;
}

void GameMenager_crust::unlock() {
  // Only the item the active scene asked for: a reward that arrives after the player moved on
  // opens nothing else.
  const std::string scene = SceneManager::GetActiveScene().name;
  std::string key;
  std::string name;
  // Scene, type and a non-null item must all agree. A seasoning reward arriving in
  // "CheesesAndToppings" reaches the final else and changes neither locks nor stored lists.
  if (scene == "CheesesAndToppings" && type == UnlockType::topping && currentToppingToUnlock) {
    currentToppingToUnlock->video_unlocked = false;
    key = "toppingsUnlocked";
    name = currentToppingToUnlock->name;
  } else if (scene == "CheesesAndToppings" && type == UnlockType::cheese && currentCheeseToUnlock) {
    currentCheeseToUnlock->video_unlocked = false;
    key = "cheesesUnlocked";
    name = currentCheeseToUnlock->name;
  } else if (scene == "BakeAndSeasonings" && type == UnlockType::seasoning &&
             currentSeasoningToUnlock) {
    currentSeasoningToUnlock->video_locked = false;
    key = "seasoningsUnlocked";
    name = currentSeasoningToUnlock->name;
  } else {
    return;
  }
  // The name is appended without looking for an earlier copy: unlocking Bacon twice stores
  // "#Bacon#Bacon", which still opens Bacon at entry.
  PlayerPrefs::SetString(key, PlayerPrefs::GetString(key, "") + "#" + name);
  // A kill before the next save would lose the watched-for unlock.
  PlayerPrefs::Save();
  // Hiding the badge comes last and is optional: with no button or no child, the unlock is already
  // stored.
  if (SceneObject* button = toUnlockIfCheeseOrSeasoning.get())
    if (SceneObject* badge = button->GetChild(0)) badge->SetActive(false);
}

}  // namespace pizza
