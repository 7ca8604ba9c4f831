#include "pizza/scenes/kept_objects.h"

#include <memory>

#include "engine/kit/scene_kit.h"
#include "launcher/pizza/ads_manager_crust.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/sound_manager_crust.h"

namespace pizza {

using namespace gb;

namespace {

// The catalogue assets: loaded once per app run and changed in memory by the unlocks.
Static<std::shared_ptr<Toppings>> toppingsAsset;
Static<std::shared_ptr<Cheeses>> cheesesAsset;
Static<std::shared_ptr<Seasonings>> seasoningsAsset;

std::shared_ptr<Topping> MakeTopping(const char* name, const char* category, bool locked) {
  auto t = std::make_shared<Topping>();
  t->name = name;
  t->categoryName = category;
  t->video_unlocked = locked;
  return t;
}

void LoadCatalogues() {
  if (!toppingsAsset.get()) {
    auto toppings = std::make_shared<Toppings>();
    toppings->toppingsCatgegories = {
        {"蛋肉", {MakeTopping("Salami", "蛋肉", false), MakeTopping("Bacon", "蛋肉", true)}},
        {"蔬果", {MakeTopping("Olive", "蔬果", false), MakeTopping("Mushroom", "蔬果", true)}},
        {"海鲜", {MakeTopping("Shrimp", "海鲜", false), MakeTopping("Tuna", "海鲜", true)}},
    };
    toppingsAsset = toppings;
  }
  if (!cheesesAsset.get()) {
    auto cheeses = std::make_shared<Cheeses>();
    for (auto [name, locked] : {std::pair{"Mozzarella", false}, std::pair{"Cheddar", true}}) {
      auto c = std::make_shared<Cheese>();
      c->name = name;
      c->video_unlocked = locked;
      cheeses->cheeses.push_back(c);
    }
    cheesesAsset = cheeses;
  }
  if (!seasoningsAsset.get()) {
    auto seasonings = std::make_shared<Seasonings>();
    for (auto [name, locked] : {std::pair{"Oregano", false}, std::pair{"Chili", true}}) {
      auto s = std::make_shared<Seasoning>();
      s->name = name;
      s->video_locked = locked;
      seasonings->seasonings.push_back(s);
    }
    seasoningsAsset = seasonings;
  }
}

}  // namespace

void BuildKeptObjects() {
  SceneObject* soundObject = SceneObject::Create("SoundManager_crust");
  auto* sound = soundObject->AddComponent<SoundManager_crust>();
  sound->buttonClick = gb::kit::Sound("buttonClick", soundObject, 0.2f);
  sound->buttonClick2 = gb::kit::Sound("buttonClick2", soundObject, 0.2f);
  sound->menuMusic = gb::kit::Sound("menuMusic", soundObject, 60, true);
  sound->gameplayMusic = gb::kit::Sound("gameplayMusic", soundObject, 60, true);

  LoadCatalogues();
  auto* manager = SceneObject::Create("GameMenager_crust")->AddComponent<GameMenager_crust>();
  manager->toppings = toppingsAsset.get();
  manager->cheeses = cheesesAsset.get();
  manager->seasonings = seasoningsAsset.get();

  SceneObject::Create("AdsManager_crust")->AddComponent<launcher::AdsManager_crust>();
}

}  // namespace pizza
