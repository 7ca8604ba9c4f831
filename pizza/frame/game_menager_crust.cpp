#include "pizza/frame/game_menager_crust.h"

#include "launcher/core/global_value.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(GameMenager_crust) {
  m.Method("InitPlayerPrefsAndUnlockItems", &GameMenager_crust::InitPlayerPrefsAndUnlockItems);
  m.Method("unlock", &GameMenager_crust::unlock);
}

void GameMenager_crust::Awake() {
  if (!instance.get()) {
    instance = this;
    DontDestroyOnLoad(gameObject());
  } else if (instance.get().get() != this) {
    Destroy(gameObject());
  }
}

namespace {
bool Listed(const std::string& list, const std::string& name) {
  return list.find(name) != std::string::npos;
}
}  // namespace

void GameMenager_crust::InitPlayerPrefsAndUnlockItems() {
  counterForInterstitial = 0;
  if (launcher::GlobalValue::VideoAppear == 1) {
    std::string list = PlayerPrefs::GetString("toppingsUnlocked", "");
    if (toppings)
      for (auto& category : toppings->toppingsCatgegories)
        for (auto& t : category.toppings)
          if (t && Listed(list, t->name)) t->video_unlocked = false;
    Debug::Log("AAAA: " + LogExcerpt(list));
    list = PlayerPrefs::GetString("cheesesUnlocked", "");
    if (cheeses)
      for (auto& c : cheeses->cheeses)
        if (c && Listed(list, c->name)) c->video_unlocked = false;
    list = PlayerPrefs::GetString("seasoningsUnlocked", "");
    if (seasonings)
      for (auto& s : seasonings->seasonings)
        if (s && Listed(list, s->name)) s->video_locked = false;
  } else {
    if (toppings)
      for (auto& category : toppings->toppingsCatgegories)
        for (auto& t : category.toppings)
          if (t) t->video_unlocked = false;
    if (cheeses)
      for (auto& c : cheeses->cheeses)
        if (c) c->video_unlocked = false;
    if (seasonings)
      for (auto& s : seasonings->seasonings)
        if (s) s->video_locked = false;
  }
}

void GameMenager_crust::unlock() {
  std::string scene = SceneManager::GetActiveScene().name;
  std::string key;
  std::string name;
  if (scene == "CheesesAndToppings" && type == UnlockType::topping) {
    if (!currentToppingToUnlock) return;
    currentToppingToUnlock->video_unlocked = false;
    key = "toppingsUnlocked";
    name = currentToppingToUnlock->name;
  } else if (scene == "CheesesAndToppings") {
    if (!currentCheeseToUnlock) return;
    currentCheeseToUnlock->video_unlocked = false;
    key = "cheesesUnlocked";
    name = currentCheeseToUnlock->name;
  } else if (scene == "BakeAndSeasonings") {
    if (!currentSeasoningToUnlock) return;
    currentSeasoningToUnlock->video_locked = false;
    key = "seasoningsUnlocked";
    name = currentSeasoningToUnlock->name;
  } else {
    return;
  }
  PlayerPrefs::SetString(key, PlayerPrefs::GetString(key, "") + "#" + name);
  if (SceneObject* button = toUnlockIfCheeseOrSeasoning.get())
    if (SceneObject* badge = button->GetChild(0)) badge->SetActive(false);
}

}  // namespace pizza
