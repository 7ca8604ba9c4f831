/*
 * Runs the restaurant hub: the menu picker, the single-menu and dish screens, the grocery and
 * appliance shop, and the intro tutorial. Lists are built by copying a container's first row and
 * filling the copies from `data`. The screens share one back button and take it over by replacing
 * its handler, so that handler is the only record of where back leads. Purchases pass through Pay
 * before stock or a lock changes. Starting a dish stores it in GlobalVariables and loads the scene
 * of its first phase. Awake must run first, since it sets `data` and the canvas.
 */
#include "kitchen/restaurant/groceries_and_restaurant_manager.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "kitchen/data/game_balance.h"
#include "kitchen/data/global_variables.h"
#include "kitchen/data/kitchen_data.h"
#include "kitchen/frame/kitchen_services.h"
#include "kitchen/frame/menu_manager.h"
#include "kitchen/frame/sound_manager_chef.h"
#include "kitchen/frame/timer.h"
#include "kitchen/mini_games/quality_manager.h"
#include "kitchen/result/end_screen_manager.h"
#include "launcher/core/global_value.h"

namespace kitchen {

using namespace gb;
namespace {

const char kCards[] = "MenuPicker/MenusHolder/Content";
// Relative to a single card under kCards, whereas kMenuRows below is looked up from the canvas.
const char kCardRows[] = "MenuUnlocked/MenuHolder/Scroll View/Viewport/Content";
const char kMenuRows[] = "Menu/MenuHolder/Scroll View/Viewport/Content";
const char kDishScreen[] = "DishInformationScreen";
// Color channels run from 0 to 1, so 131 becomes about 0.51.
const Color kStockColor(131 / 255.0f, 143 / 255.0f, 199 / 255.0f, 1);
const Color kShortColor(1, 0, 0, 1);
const Color kShopStockColor(31 / 255.0f, 69 / 255.0f, 168 / 255.0f, 1);
const char kShop[] = "GroceriesAndAppliancesShopScreen";
const char kTabs[] = "GroceriesAndAppliancesShopScreen/GroceriesOrAppliances";
const char kGroceriesTab[] =
    "GroceriesAndAppliancesShopScreen/GroceriesOrAppliances/GroceriesHolder";
const char kAppliancesTab[] =
    "GroceriesAndAppliancesShopScreen/GroceriesOrAppliances/AppliancesHolder";
// This path and kApplianceRows are relative to their own tab's holder, not to the canvas.
const char kGroceryRows[] = "Groceries/ScrollHolder/Scroll View/Viewport/Content";
const char kApplianceRows[] = "Appliances/ScrollHolder/Content";
const char kTutorial[] = "BuildingsScreen/Tutorial";

void SetText(SceneObject* o, const std::string& text) {
  if (o)
    if (Text* t = o->GetComponent<Text>()) t->SetText(text);
}

void SetSprite(SceneObject* o, std::shared_ptr<Sprite> sprite) {
  if (o)
    if (Image* i = o->GetComponent<Image>()) i->sprite = std::move(sprite);
}

void Show(SceneObject* o, bool active) {
  if (o) o->SetActive(active);
}

// The first `count` children shown, the others hidden: a stored value outside the images shows
// as the images that exist.
void ShowFirst(SceneObject* holder, int count) {
  if (!holder) return;
  // With 3 children, a count of 2 shows the first two, a count of 5 shows all three, and zero or a
  // negative count hides them all.
  for (int i = 0; i < holder->childCount(); ++i) holder->GetChild(i)->SetActive(i < count);
}

// The container's rows but the first (the template) destroyed.
void DestroyAllButFirst(SceneObject* container) {
  // The index moves on after every Destroy, so the loop relies on destroyed children staying in
  // the list until it has finished. Were they removed at once, every other row would be skipped.
  for (int i = 1; i < container->childCount(); ++i) Destroy(container->GetChild(i));
}

std::string StockText(int stock) {
  return "In stock: " + std::to_string(stock);
}

void ShowStock(SceneObject* row, int stock) {
  SceneObject* label = row->FindChild("StockAmount");
  SetText(label, StockText(stock));
  // The colour tells only whether anything is in stock, not whether it is enough: a stock of 2
  // against a need of 3 still gets kStockColor.
  if (label)
    if (Text* t = label->GetComponent<Text>()) t->color = stock >= 1 ? kStockColor : kShortColor;
}

std::string LockText(const FoodMenu* menu) {
  // For 10 stars in a menu named X this gives "需要 10 星 X 解锁菜单". Without a menuToEarnStarsIn the
  // name is left empty.
  return "需要 " + std::to_string(menu->starsRequiredToUnlockNextMenu) + " 星 " +
         (menu->menuToEarnStarsIn ? menu->menuToEarnStarsIn->name : std::string()) + " 解锁菜单";
}

}  // namespace

GB_DEFINE_CLASS(GroceriesAndRestaurantManager) {
  m.Method("LoadMenues", &GroceriesAndRestaurantManager::LoadMenues);
  m.Method("OpenChooseMenuScreen", &GroceriesAndRestaurantManager::OpenChooseMenuScreen);
  m.Method("OpenChooseMenuScreenFocusLastUnlocked",
           &GroceriesAndRestaurantManager::OpenChooseMenuScreenFocusLastUnlocked);
  // The registered forms of OpenMenu and OpenDishInformationScreen take a name and look the object
  // up; code in this class calls the pointer forms directly.
  m.Method("OpenMenu", &GroceriesAndRestaurantManager::OpenMenuNamed);
  m.Method("OpenDishInformationScreen",
           &GroceriesAndRestaurantManager::OpenDishInformationScreenNamed);
  m.Method("OpenGroceriesOrAppliancesShop",
           &GroceriesAndRestaurantManager::OpenGroceriesOrAppliancesShop);
  m.Method("OpenGroceriesShop", &GroceriesAndRestaurantManager::OpenGroceriesShop);
  m.Method("OpenAppliancesShop", &GroceriesAndRestaurantManager::OpenAppliancesShop);
  m.Method("StartTutorial", &GroceriesAndRestaurantManager::StartTutorial);
  m.Method("Tut1", &GroceriesAndRestaurantManager::Tut1);
  m.Method("Tut2", &GroceriesAndRestaurantManager::Tut2);
  m.Method("Tut3", &GroceriesAndRestaurantManager::Tut3);
  m.Method("Tut4", &GroceriesAndRestaurantManager::Tut4);
  m.Method("Tut4Remove", &GroceriesAndRestaurantManager::Tut4Remove);
}

SceneObject* GroceriesAndRestaurantManager::Canvas() {
  // Looked up again whenever the reference is empty, so a failed search is retried on the next
  // call.
  if (!canvas) canvas = Ref<SceneObject>(SceneObject::Find("Canvas"));
  return canvas.get();
}

SceneObject* GroceriesAndRestaurantManager::Find(const std::string& path) {
  // Gives null for a missing canvas as well as a missing child; the helpers above accept null, so
  // an absent object is skipped quietly.
  SceneObject* c = Canvas();
  return c ? c->FindChild(path) : nullptr;
}

MenuManager* GroceriesAndRestaurantManager::Menus() {
  SceneObject* c = Canvas();
  return c ? c->GetComponent<MenuManager>() : nullptr;
}

void GroceriesAndRestaurantManager::SetActive(const std::string& path, bool active) {
  Show(Find(path), active);
}

Button* GroceriesAndRestaurantManager::BackButton() const {
  // Being const, this reads the cached canvas and never searches for it. Canvas() has to have run
  // before, which Awake sees to.
  SceneObject* c = canvas.get();
  SceneObject* back = c ? c->FindChild("TopUI/BackButton") : nullptr;
  return back ? back->GetComponent<Button>() : nullptr;
}

void GroceriesAndRestaurantManager::ReplaceHandlers(Button* button, std::function<void()> handler) {
  if (!button) return;
  // Clearing first keeps one handler per button however often a screen is opened. Merely adding
  // would make the second visit's tap act twice, for example paying for two packs. A null button
  // is ignored, so callers can pass a lookup's result straight in.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(handler));
}

void GroceriesAndRestaurantManager::ShowAfter(float delay, const std::string& path, bool active) {
  Ref<GroceriesAndRestaurantManager> self(this);
  // The path is copied and resolved only when the timer fires, so the object found is the one
  // present at that moment. The Ref covers the component being destroyed during the wait.
  Timer::Schedule(this, delay, [self, path, active] {
    if (self) self->SetActive(path, active);
  });
}

void GroceriesAndRestaurantManager::Awake() {
  // A `data` that is already set is kept; the shared kitchen data is only the fallback.
  if (!data) data = &KitchenData();
  Canvas();
  // Added without replacing: the hub opens on the buildings screen, whose back leads home.
  if (Button* back = BackButton()) {
    Ref<GroceriesAndRestaurantManager> self(this);
    back->onClick.AddListener([self] {
      if (self) self->BackToHome();
    });
  }
}

void GroceriesAndRestaurantManager::Start() {
  IsVideoRewardAvailable();
  // The qualities and the failed flag are static and outlive a scene change, so what the last dish
  // run left is cleared on entering the hub.
  QualityManager::qualities->clear();
  EndScreenManager::failed = false;
  StartTutorial();
}

void GroceriesAndRestaurantManager::BackToHome() {
  if (MenuManager* menus = Menus()) menus->LoadSceneWithComingTransition("HomeScene_chef");
}

void GroceriesAndRestaurantManager::BackFromPicker() {
  // Closing the picker returns to the buildings screen, so the next back press must lead home.
  // Without the replacement it would run this step again.
  SetActive("MenuPicker", false);
  Ref<GroceriesAndRestaurantManager> self(this);
  ReplaceHandlers(BackButton(), [self] {
    if (self) self->BackToHome();
  });
}

void GroceriesAndRestaurantManager::OpenChooseMenuScreen() {
  Canvas();
  SetActive("BuildingsScreen/Tutorial", false);
  ShowAfter(0.5f, kDishScreen, false);
  Ref<GroceriesAndRestaurantManager> self(this);
  if (Button* back = BackButton()) {
    back->gameObject()->SetActive(true);
    ReplaceHandlers(back, [self] {
      if (self) self->BackFromPicker();
    });
  }
  SceneObject* cards = Find(kCards);
  // Child 0 is the template for the cards, so without one there is nothing to build from.
  if (!cards || cards->childCount() == 0 || !data) return;
  DestroyAllButFirst(cards);
  if (!data->AllMenus.empty()) {
    // The first menu gets its key up front, so its card shows no lock unless the menu itself is
    // Locked(). Only the key's presence is tested here, not its value.
    PlayerPrefs::SetString(data->AllMenus.front()->name, "y");
    PlayerPrefs::Save();
  }
  SceneObject* templateCard = cards->GetChild(0);
  // New cards all start at the anchored position of RightOUT, with z set to 0.
  Vector2 parked;
  if (SceneObject* right = Find("MenuPicker/MenusHolder/RightOUT"))
    if (auto* r = right->GetComponent<RectTransform>()) parked = r->anchoredPosition();
  for (FoodMenu* menu : data->AllMenus) {
    SceneObject* card = Instantiate(templateCard, cards, false);
    card->SetName(menu->name);
    if (auto* r = card->GetComponent<RectTransform>())
      r->SetAnchoredPosition3D({parked.x, parked.y, 0});
    SceneObject* lock = card->FindChild("MenuLocked");
    // A menu has three states. One that is Locked() shows the lock; one that is unlocked but has
    // no stored key still shows it, until OpenChooseMenuScreenFocusLastUnlocked plays "Unlock" and
    // stores the key; one that is unlocked with a key shows none.
    bool showLock = menu->Locked() || !PlayerPrefs::HasKey(menu->name);
    if (!menu->Locked())
      SetText(card->FindChild("MenuUnlocked/MenuHolder/TitleHolder/Title"), menu->name);
    Show(lock, showLock);
    if (showLock) {
      SetSprite(card->FindChild("MenuLocked/Icon"), menu->icon);
      SetText(card->FindChild("MenuLocked/Text"), LockText(menu));
    }
  }
  Destroy(templateCard);
  // The wait lets the destroyed template and old cards leave the container. LoadMenues pairs card
  // i with menu i, so a leftover template at index 0 would shift every menu by one card. The
  // picker is shown only once its rows are filled.
  Timer::Schedule(this, 0.01f, [self] {
    if (!self) return;
    self->LoadMenues();
    self->SetActive("MenuPicker", true);
  });
}

void GroceriesAndRestaurantManager::LoadMenues() {
  SceneObject* cards = Find(kCards);
  if (!cards || !data) return;
  // Before the first build there may be a single template card for, say, 4 menus.
  // OpenChooseMenuScreen then makes the 4 cards and its timer calls this method again, which now
  // finds enough of them and fills the rows.
  if (cards->childCount() < static_cast<int>(data->AllMenus.size())) {
    OpenChooseMenuScreen();
    return;
  }
  for (std::size_t i = 0; i < data->AllMenus.size(); ++i) {
    SceneObject* card = cards->GetChild(static_cast<int>(i));
    RebuildRows(card->FindChild(kCardRows), data->AllMenus[i], true);
  }
}

void GroceriesAndRestaurantManager::RebuildRows(SceneObject* container, FoodMenu* menu,
                                                bool cardRow) {
  if (!container || container->childCount() == 0) return;
  // The order matters: the old rows go, the first one serves as the template for the copies, and
  // only then is it destroyed too. On the next rebuild the template is therefore a row filled
  // earlier for some dish, so FillDishRow has to set every part that differs between dishes,
  // including hiding what does not apply.
  DestroyAllButFirst(container);
  SceneObject* templateRow = container->GetChild(0);
  for (Dish* dish : menu->dishes) {
    SceneObject* row = Instantiate(templateRow, container, false);
    row->SetName(dish->name);
    FillDishRow(row, dish, cardRow);
  }
  Destroy(templateRow);
}

// Serves two row layouts. Rows inside a picker card use the "Name" label and also have the
// NotEnoughIngredients mark and the MaxReward text; rows of the single-menu screen use "Text" and
// have neither.
void GroceriesAndRestaurantManager::FillDishRow(SceneObject* row, Dish* dish, bool cardRow) {
  SetSprite(row->FindChild("Icon"), dish->sprite);
  SetText(row->FindChild(cardRow ? "Name" : "Text"), dish->name);
  ShowFirst(row->FindChild("StarsHolder"), dish->Stars());
  bool ready = dish->HasIngredients();
  if (cardRow) Show(row->FindChild("IconBg/NotEnoughIngredients"), !ready);
  Show(row->FindChild("CheckHolder/Yes"), ready);
  Show(row->FindChild("CheckHolder/No"), !ready);
  if (cardRow) SetText(row->FindChild("MaxReward"), std::to_string(dish->earnings3Star));
  Ref<GroceriesAndRestaurantManager> self(this);
  // The handler keeps the plain Dish pointer, so the dish must outlive the row.
  ReplaceHandlers(row->GetComponent<Button>(), [self, dish] {
    if (self) self->OpenDishInformationScreen(dish);
  });
}

void GroceriesAndRestaurantManager::OpenChooseMenuScreenFocusLastUnlocked() {
  if (!data) return;
  int index = -1;
  // Ends as the number of unlocked menus minus one: three unlocked give 2, none give -1. This is
  // the last unlocked menu's position as long as the unlocked menus come first in AllMenus.
  for (FoodMenu* menu : data->AllMenus)
    if (!menu->Locked()) ++index;
  OpenChooseMenuScreen();
  Ref<GroceriesAndRestaurantManager> self(this);
  // The delay lets OpenChooseMenuScreen's 0.01 second timer fill and show the picker before the
  // paging starts.
  Timer::Schedule(this, 0.2f, [self, index] {
    if (!self) return;
    SceneObject* holder = self->Find("MenuPicker/MenusHolder");
    for (int k = 0; k < index; ++k) {
      Ref<SceneObject> pager(holder);
      // One "GoRight" is sent per step, 0.1 seconds apart: an index of 3 sends them after 0, 0.1
      // and 0.2 seconds.
      Timer::Schedule(self.get(), static_cast<float>(k) * 0.1f, [pager] {
        if (pager) pager->SendMessage("GoRight", SendMessageOptions::DontRequireReceiver);
      });
    }
    Timer::Schedule(self.get(), 0.5f, [self, index] {
      // Index 0 needs no unlocking, as OpenChooseMenuScreen has already stored the first menu's
      // key.
      if (!self || index <= 0 || index >= static_cast<int>(self->data->AllMenus.size())) return;
      const std::string& key = self->data->AllMenus[static_cast<std::size_t>(index)]->name;
      // A stored key means the unlocking has been shown before, so it plays once per menu. Storing
      // the key below also makes later builds of the card leave the lock off.
      if (PlayerPrefs::HasKey(key)) return;
      if (SceneObject* cards = self->Find(kCards))
        if (SceneObject* card = cards->GetChild(index))
          if (auto* animator = card->GetComponent<Animator>()) animator->Play("Unlock");
      PlayerPrefs::SetString(key, "y");
      PlayerPrefs::Save();
    });
  });
}

void GroceriesAndRestaurantManager::OpenMenuNamed(std::string menuName) {
  // A name that matches no menu does nothing.
  if (FoodMenu* menu = FindMenu(menuName)) OpenMenu(menu);
}

void GroceriesAndRestaurantManager::OpenMenu(FoodMenu* menu) {
  if (!menu) return;
  Debug::Log(menu->name);
  menuOpened = menu;
  SetSprite(Find("Menu/MenuHolder/TitleHolder/Title"), menu->titleSprite);
  RebuildRows(Find(kMenuRows), menu, false);
  SetActive("Menu", true);
  SetActive(kDishScreen, false);
  // After the single-menu screen the chain goes on as from the picker.
  Ref<GroceriesAndRestaurantManager> self(this);
  ReplaceHandlers(BackButton(), [self] {
    if (!self) return;
    self->SetActive("Menu", false);
    ReplaceHandlers(self->BackButton(), [self] {
      if (self) self->BackFromPicker();
    });
  });
}

void GroceriesAndRestaurantManager::OpenDishInformationScreenNamed(std::string dishName) {
  if (Dish* dish = FindDish(dishName)) OpenDishInformationScreen(dish);
}

// Fills the one dish screen, which is reused for every dish, so whatever an earlier dish hid,
// showed or wired must be set again here. Row 0 goes to the first appliance if there is one, the
// ingredients follow, and the remaining rows are hidden. The make button and the free video then
// depend on what is missing. The free video's reward calls this method again to refresh the
// screen.
void GroceriesAndRestaurantManager::OpenDishInformationScreen(Dish* dish) {
  if (!dish) return;
  SceneObject* screen = Find(kDishScreen);
  if (!screen) return;
  Ref<GroceriesAndRestaurantManager> self(this);

  SetSprite(screen->FindChild("DishHolder/DishIconHolder/Icon"), dish->sprite);
  SetText(screen->FindChild("DishHolder/TitleHolder/Title"), dish->name);
  int cost = dish->Cost();
  SetText(screen->FindChild("DishHolder/CostText"), std::to_string(cost));
  // Profit is the three-star earnings less the cost: 120 earned at a cost of 45 shows 75. It can
  // be negative.
  SetText(screen->FindChild("DishHolder/ProfitText"), std::to_string(dish->earnings3Star - cost));
  ShowFirst(screen->FindChild("DishHolder/RatingHolder"), dish->Stars());

  SceneObject* rows = screen->FindChild("DishHolder/Content");
  int next = 0;
  auto row = [rows](int i) { return rows ? rows->GetChild(i) : nullptr; };
  if (!dish->appliances.empty()) {
    Appliance* appliance = dish->appliances.front();
    if (SceneObject* r = row(0)) {
      r->SetActive(true);
      SetText(r->FindChild("Name"), appliance->name);
      SetSprite(r->FindChild("Icon"), appliance->sprite);
      // An appliance is owned or not, so the amounts are hidden. The row is first set up as owned,
      // and the Locked() branch then swaps HaveEnough for the buy button.
      Show(r->FindChild("StockAmount"), false);
      Show(r->FindChild("NeededAmount"), false);
      Show(r->FindChild("BuyHolder"), false);
      Show(r->FindChild("HaveEnough"), true);
      if (appliance->Locked()) {
        Show(r->FindChild("BuyHolder"), true);
        Show(r->FindChild("HaveEnough"), false);
        SetText(r->FindChild("BuyHolder/CostHolder/Text"), std::to_string(appliance->cost));
        SceneObject* buy = r->FindChild("BuyHolder/CostHolder");
        ReplaceHandlers(buy ? buy->GetComponent<Button>() : nullptr, [self, dish, appliance] {
          if (self) self->BuyAppliance(dish, appliance);
        });
      }
    }
    // With one appliance and three ingredients, row 0 is the appliance, rows 1 to 3 are the
    // ingredients, and hiding starts at row 4.
    next = 1;
  } else if (SceneObject* r = row(0)) {
    // Here row 0 belongs to an ingredient, but an earlier dish may have used it for an appliance
    // and hidden both amounts. The loop below shows only StockAmount again, so NeededAmount
    // depends on this step.
    Show(r->FindChild("StockAmount"), true);
    Show(r->FindChild("NeededAmount"), true);
  }
  for (const DishIngredient& need : dish->ingredients) {
    SceneObject* r = row(next);
    if (!r || !need.ingredient) {
      ++next;
      continue;
    }
    Ingredient* ingredient = need.ingredient;
    r->SetActive(true);
    SetSprite(r->FindChild("Icon"), ingredient->sprite);
    Show(r->FindChild("StockAmount"), true);
    int stock = ingredient->Stock();
    ShowStock(r, stock);
    SetText(r->FindChild("NeededAmount/NeededText"),
            std::string("x").append(std::to_string(need.amount)));
    SetText(r->FindChild("Name"), ingredient->name);
    if (stock < need.amount) {
      Show(r->FindChild("HaveEnough"), false);
      SetText(r->FindChild("BuyHolder/CostHolder/Text"), std::to_string(ingredient->cost));
      Show(r->FindChild("BuyHolder"), true);
      SetText(r->FindChild("BuyHolder/BuyAmount"), std::to_string(ingredient->buyingAmount));
      SceneObject* buy = r->FindChild("BuyHolder/CostHolder");
      // `next` keeps changing as the loop runs, so the handler gets its own copy of the row
      // number; `need` is copied into the handler as well. BuyIngredient uses both to update the
      // right row.
      int rowIndex = next;
      ReplaceHandlers(buy ? buy->GetComponent<Button>() : nullptr, [self, dish, rowIndex, need] {
        if (self) self->BuyIngredient(dish, rowIndex, need);
      });
    } else {
      Show(r->FindChild("BuyHolder"), false);
      Show(r->FindChild("HaveEnough"), true);
    }
    ++next;
  }
  // Rows still showing from a dish with more ingredients are hidden.
  if (rows)
    for (int i = next; i < rows->childCount(); ++i) rows->GetChild(i)->SetActive(false);

  SceneObject* make = screen->FindChild("MakeBtn");
  Button* makeButton = make ? make->GetComponent<Button>() : nullptr;
  // StartDishRun switches the button off, so it is switched on again for each dish. It stays
  // tappable in a shortage too, where it shows the toast.
  if (makeButton) makeButton->interactable = true;
  SceneObject* free = screen->FindChild("FreeGroceriesVideo");
  if (dish->HasIngredients()) {
    Show(free, false);
    ReplaceHandlers(makeButton, [self, dish] {
      if (self) self->StartDishRun(dish);
    });
  } else {
    ReplaceHandlers(makeButton, [self] {
      if (self) self->ShortageToast();
    });
    // The video is offered only if VideoAppear is 1 and HasFoodIngredients() fails as well. A dish
    // that fails HasIngredients() alone gets just the toast.
    bool offer = launcher::GlobalValue::VideoAppear == 1 && !dish->HasFoodIngredients();
    Show(free, offer);
    if (offer)
      ReplaceHandlers(free->GetComponent<Button>(), [self, dish] {
        if (self) self->OfferFreeGroceries(dish);
      });
  }

  screen->SetActive(true);
  if (Button* back = BackButton()) {
    back->gameObject()->SetActive(true);
    ReplaceHandlers(back, [self] {
      if (self) self->BackFromDishScreen();
    });
  }
}

void GroceriesAndRestaurantManager::StartDishRun(Dish* dish) {
  // Without a first phase there is nothing to start; the stock stays.
  if (dish->creationPhases.empty()) {
    Debug::Log("Dish " + dish->name + " has no creation phase to start");
    return;
  }
  std::string firstScene = dish->creationPhases.front().sceneName;
  Debug::Log("KRENI DA PRAVIS " + dish->name);
  // The phase index and the dish are set before the scene load because the statics carry them over
  // to the next scene.
  GlobalVariables::creationPhaseIndex = 0;
  GlobalVariables::dishInCreation = dish;
  // The ingredients are taken when the run starts, not when the dish is finished.
  dish->RemoveIngredientsNeededForDish();
  QualityManager::qualities->clear();
  // Switched off so that a second tap during the transition cannot take the ingredients again.
  if (SceneObject* make = Find("DishInformationScreen/MakeBtn"))
    if (Button* b = make->GetComponent<Button>()) b->interactable = false;
  if (MenuManager* menus = Menus()) menus->LoadSceneWithComingTransition(firstScene);
}

void GroceriesAndRestaurantManager::ShortageToast() {
  CallShowToast("材料不足");
}

// Spends `cost`; too few coins bring the coin offer instead.
bool GroceriesAndRestaurantManager::Pay(int cost) {
  GameBalance* wallet = GameBalance::Instance->get();
  // A missing wallet counts as too few coins. Callers must stop on false before changing stock or
  // a lock, so that an unpaid purchase leaves both as they were.
  if (wallet && wallet->Spend(cost)) return true;
  if (MenuManager* menus = Menus()) menus->WatchVideoForCoins();
  return false;
}

void GroceriesAndRestaurantManager::BuyIngredient(Dish* dish, int rowIndex, DishIngredient need) {
  Ingredient* ingredient = need.ingredient;
  if (!Pay(ingredient->cost)) return;
  if (SoundManager_chef* sound = SoundManager_chef::Instance()) sound->Play_BuySound();
  // One purchase adds a whole pack, and the sum stops at the limit instead of wrapping round. With
  // 3 in stock, a need of 10 and packs of 5, the first purchase gives 8 and keeps the buy button;
  // the second gives 13 and shows HaveEnough.
  int stock = SaturatingAdd(ingredient->Stock(), ingredient->buyingAmount);
  ingredient->SetStock(stock);
  SceneObject* rows = Find("DishInformationScreen/DishHolder/Content");
  if (SceneObject* r = rows ? rows->GetChild(rowIndex) : nullptr) {
    if (stock >= need.amount) {
      Show(r->FindChild("HaveEnough"), true);
      Show(r->FindChild("BuyHolder"), false);
    }
    ShowStock(r, stock);
  }
  // This purchase may have been the last thing missing, so the make button's handler is chosen
  // anew.
  ReevaluateMake(dish);
}

void GroceriesAndRestaurantManager::BuyAppliance(Dish* dish, Appliance* appliance) {
  if (!Pay(appliance->cost)) return;
  if (SoundManager_chef* sound = SoundManager_chef::Instance()) sound->Play_BuySound();
  appliance->SetLocked(false);
  SceneObject* rows = Find("DishInformationScreen/DishHolder/Content");
  // The appliance is always in row 0, where OpenDishInformationScreen puts it.
  if (SceneObject* r = rows ? rows->GetChild(0) : nullptr) {
    Show(r->FindChild("HaveEnough"), true);
    Show(r->FindChild("BuyHolder"), false);
  }
  ReevaluateMake(dish);
}

void GroceriesAndRestaurantManager::ReevaluateMake(Dish* dish) {
  SceneObject* make = Find("DishInformationScreen/MakeBtn");
  Button* button = make ? make->GetComponent<Button>() : nullptr;
  if (!button) return;
  button->interactable = true;
  Ref<GroceriesAndRestaurantManager> self(this);
  // The same choice as in OpenDishInformationScreen, made again without refilling the rows.
  if (dish->HasIngredients())
    ReplaceHandlers(button, [self, dish] {
      if (self) self->StartDishRun(dish);
    });
  else
    ReplaceHandlers(button, [self] {
      if (self) self->ShortageToast();
    });
}

void GroceriesAndRestaurantManager::OfferFreeGroceries(Dish* dish) {
  MenuManager* menus = Menus();
  if (!menus) return;
  Ref<GroceriesAndRestaurantManager> self(this);
  menus->ShowPopUpDialog(
      "免费视频", "免费获取\n全部制作食材",
      [self, dish] {
        // The reward listener is replaced before the video is requested, so the reward goes to
        // this dish and not to an earlier request.
        ReplaceVideoRewardListeners([self, dish] {
          // Done outside the Ref test on purpose: the ingredients are granted even if this
          // component has gone by then, and only the screen refresh needs it. The dish itself must
          // still exist.
          dish->AddIngredientsNeededForDish();
          if (self) self->OpenDishInformationScreen(dish);
        });
        CallVideo(12);
        IsVideoRewardAvailable();
      },
      [self] {
        if (!self) return;
        if (MenuManager* m = self->Menus()) m->ClosePopUpMenu(self->Find("PopUps/PopUpDialog"));
      });
}

void GroceriesAndRestaurantManager::BackFromDishScreen() {
  // Purchases on the dish screen may have changed which dishes are ready, so the picker's rows are
  // rebuilt, while the dish screen stays up another 0.2 seconds.
  LoadMenues();
  ShowAfter(0.2f, kDishScreen, false);
  Ref<GroceriesAndRestaurantManager> self(this);
  ReplaceHandlers(BackButton(), [self] {
    if (self) self->BackFromPicker();
  });
}

// The shop screen.

namespace {

std::string OwnedText(int stock) {
  return "已拥有: " + std::to_string(stock);
}

void ColorText(SceneObject* o, Color color) {
  if (o)
    if (Text* t = o->GetComponent<Text>()) t->color = color;
}

Button* ButtonOf(SceneObject* o) {
  return o ? o->GetComponent<Button>() : nullptr;
}

void PlaySound(void (SoundManager_chef::*play)()) {
  if (SoundManager_chef* sound = SoundManager_chef::Instance()) (sound->*play)();
}

// The container's rows made anew from its first row, one per entry, each named after it.
template <class T, class Fill>
void RebuildShopRows(SceneObject* container, const std::vector<T*>& entries, Fill fill) {
  if (!container || container->childCount() == 0) return;
  DestroyAllButFirst(container);
  SceneObject* first = container->GetChild(0);
  for (T* entry : entries) {
    // Null entries get no row. `fill` must set every part that varies, since the first row may
    // have been filled for another entry on an earlier visit.
    if (!entry) continue;
    SceneObject* row = Instantiate(first, container);
    row->SetName(entry->name);
    fill(row, entry);
  }
  Destroy(first);
}

}  // namespace

void GroceriesAndRestaurantManager::GuardAgainstDoubleTap() {
  EventSystem* events = EventSystem::current();
  Button* pressed = ButtonOf(events ? events->currentSelectedGameObject() : nullptr);
  if (!pressed) return;
  // Whichever button is selected ignores taps for 0.2 seconds. The Ref is tested before switching
  // it back on, as the button may be destroyed meanwhile.
  pressed->interactable = false;
  Ref<Button> button(pressed);
  Timer::Schedule(this, 0.2f, [button] {
    if (button) button->interactable = true;
  });
}

void GroceriesAndRestaurantManager::SetTabOrders(int groceries, int appliances) {
  if (SceneObject* tab = Find(kGroceriesTab))
    if (auto* c = tab->GetComponent<gb::Canvas>()) c->sortingOrder = groceries;
  if (SceneObject* tab = Find(kAppliancesTab))
    if (auto* c = tab->GetComponent<gb::Canvas>()) c->sortingOrder = appliances;
}

void GroceriesAndRestaurantManager::ShowShopBack() {
  Button* back = BackButton();
  if (!back) return;
  back->gameObject()->SetActive(true);
  Ref<GroceriesAndRestaurantManager> self(this);
  ReplaceHandlers(back, [self] {
    if (self) self->ShopBackStep();
  });
}

// Both tabs' back step: the shop closes, and the next back leads home.
void GroceriesAndRestaurantManager::ShopBackStep() {
  SetActive(kShop, false);
  Ref<GroceriesAndRestaurantManager> self(this);
  ReplaceHandlers(BackButton(), [self] {
    if (self) self->BackToHome();
  });
}

void GroceriesAndRestaurantManager::OpenGroceriesOrAppliancesShop() {
  SetActive(kShop, true);
  SetActive(kTabs, true);
  SetActive("MenuPicker", false);
  SetActive(kDishScreen, false);
  // BackButton() can be hidden by other screens, and the handler itself is set by
  // OpenGroceriesShop through ShowShopBack.
  if (Button* back = BackButton()) back->gameObject()->SetActive(true);
  OpenGroceriesShop();
}

void GroceriesAndRestaurantManager::OpenGroceriesShop() {
  GuardAgainstDoubleTap();
  // The selected tab gets the higher sorting order and is drawn over the other; OpenAppliancesShop
  // passes the two values the other way round.
  SetTabOrders(4, 3);
  Ref<GroceriesAndRestaurantManager> self(this);
  SceneObject* tab = Find(kGroceriesTab);
  RebuildShopRows(
      tab ? tab->FindChild(kGroceryRows) : nullptr, data->AllIngredients,
      [self](SceneObject* row, Ingredient* ingredient) {
        SetSprite(row->FindChild("Icon"), ingredient->sprite);
        SetText(row->FindChild("Price"), std::to_string(ingredient->cost));
        SetText(row->FindChild("BuyingAmount"), "+ " + std::to_string(ingredient->buyingAmount));
        int stock = ingredient->Stock();
        SetText(row->FindChild("InStock"), OwnedText(stock));
        ColorText(row->FindChild("InStock"), stock >= 1 ? kShopStockColor : kShortColor);
        SetText(row->FindChild("Name"), ingredient->name);
        // Rebuilding the tab destroys its rows, so the handler holds the row by Ref and
        // BuyGroceryPack checks it.
        Ref<SceneObject> r(row);
        ReplaceHandlers(ButtonOf(row->FindChild("BuyBtn")), [self, r, ingredient] {
          if (self) self->BuyGroceryPack(r, ingredient);
        });
      });
  std::string groceries = kGroceriesTab, appliances = kAppliancesTab;
  ShowAfter(0.05f, groceries + "/TitleHolderSelected", true);
  ShowAfter(0.05f, appliances + "/TitleHolderSelected", false);
  ShowAfter(0.05f, appliances + "/NotSelected", true);
  ShowAfter(0.05f, groceries + "/NotSelected", false);
  ShowShopBack();
}

void GroceriesAndRestaurantManager::BuyGroceryPack(Ref<SceneObject> row, Ingredient* ingredient) {
  PlaySound(&SoundManager_chef::Play_ButtonClick);
  if (!Pay(ingredient->cost)) return;
  PlaySound(&SoundManager_chef::Play_BuySound);
  int stock = SaturatingAdd(ingredient->Stock(), ingredient->buyingAmount);
  // The stock is stored before the row is looked at, so a paid pack counts even if its row has
  // gone.
  ingredient->SetStock(stock);
  SceneObject* label = row ? row->FindChild("InStock") : nullptr;
  SetText(label, OwnedText(stock));
  PlaySound(&SoundManager_chef::Play_CashRegisterSound);
  ColorText(label, stock >= 1 ? kStockColor : kShortColor);
}

void GroceriesAndRestaurantManager::OpenAppliancesShop() {
  GuardAgainstDoubleTap();
  // Shows the shop itself, so this also works when it is not reached through
  // OpenGroceriesOrAppliancesShop.
  SetActive(kShop, true);
  SetTabOrders(3, 4);
  Ref<GroceriesAndRestaurantManager> self(this);
  SceneObject* tab = Find(kAppliancesTab);
  RebuildShopRows(tab ? tab->FindChild(kApplianceRows) : nullptr, data->AllAppliances,
                  [self](SceneObject* row, Appliance* appliance) {
                    SetSprite(row->FindChild("Icon"), appliance->sprite);
                    SetText(row->FindChild("Name"), appliance->name);
                    bool locked = appliance->Locked();
                    // All three are set in both cases, because the copied row may show the
                    // opposite state from an earlier fill.
                    Show(row->FindChild("AlreadyHave"), !locked);
                    Show(row->FindChild("Price"), locked);
                    Show(row->FindChild("BuyBtn"), locked);
                    if (!locked) return;
                    SetText(row->FindChild("Price"), std::to_string(appliance->cost));
                    // The price is a button of its own; its listeners are dropped and the purchase
                    // is wired to BuyBtn alone.
                    if (Button* price = ButtonOf(row->FindChild("Price")))
                      price->onClick.RemoveAllListeners();
                    Ref<SceneObject> r(row);
                    ReplaceHandlers(ButtonOf(row->FindChild("BuyBtn")), [self, r, appliance] {
                      if (self) self->BuyShopAppliance(r, appliance);
                    });
                  });
  std::string groceries = kGroceriesTab, appliances = kAppliancesTab;
  SetActive(groceries + "/NotSelected", true);
  SetActive(appliances + "/NotSelected", false);
  SetActive(groceries + "/TitleHolderSelected", false);
  SetActive(appliances + "/TitleHolderSelected", true);
  ShowShopBack();
}

void GroceriesAndRestaurantManager::BuyShopAppliance(Ref<SceneObject> row, Appliance* appliance) {
  PlaySound(&SoundManager_chef::Play_ButtonClick);
  if (!Pay(appliance->cost)) return;
  PlaySound(&SoundManager_chef::Play_BuySound);
  appliance->SetLocked(false);
  if (row) {
    // Leaves the row as a rebuild would show an owned appliance, without rebuilding the list.
    Show(row->FindChild("Price"), false);
    Show(row->FindChild("AlreadyHave"), true);
    Show(row->FindChild("BuyBtn"), false);
  }
  PlaySound(&SoundManager_chef::Play_CashRegisterSound);
}

// The intro tutorial.

void GroceriesAndRestaurantManager::PlayTutorial(const std::string& state) {
  if (SceneObject* tutorial = Find(kTutorial))
    if (auto* animator = tutorial->GetComponent<Animator>()) animator->Play(state);
}

void GroceriesAndRestaurantManager::StartTutorial() {
  // Either marker is enough to skip the tutorial: the stored key lasts between sessions, while the
  // static flag lasts as long as the program runs.
  if (!PlayerPrefs::HasKey("TutorialDone") && !GlobalVariables::tutorialDone) Tut1();
}

// The steps run in the order Tut1, Tut2, Tut4, Tut3: claiming the coins leads to Tut2, opening the
// shop leads to Tut4, and the back button leads to Tut3.
void GroceriesAndRestaurantManager::Tut1() {
  Ref<GroceriesAndRestaurantManager> self(this);
  std::string claim = std::string(kTutorial) + "/1/ClaimButton";
  ReplaceHandlers(ButtonOf(Find(claim)), [self] {
    if (!self) return;
    self->ClaimTutorialCoins();
    self->Tut2();
  });
  PlayTutorial("Tut1");
}

// The gift is paid once per installation: the marker is stored (and saved) with the credit, so
// leaving the hub before the shop and coming back replays the tutorial without paying again.
void GroceriesAndRestaurantManager::ClaimTutorialCoins() {
  if (PlayerPrefs::HasKey("TutorialCoinsClaimed")) return;
  PlayerPrefs::SetString("TutorialCoinsClaimed", "AA");
  if (GameBalance* wallet = GameBalance::Instance->get())
    wallet->Add(200);
  else
    PlayerPrefs::Save();
}

void GroceriesAndRestaurantManager::Tut2() {
  Ref<GroceriesAndRestaurantManager> self(this);
  std::string shop = std::string(kTutorial) + "/2/GroceriesShop";
  ReplaceHandlers(ButtonOf(Find(shop)), [self] {
    if (!self) return;
    // The shop must open before Tut4 runs. Opening it replaces the back button's handlers, which
    // would drop the Tut3 listener that Tut4 adds.
    self->OpenGroceriesOrAppliancesShop();
    self->Tut4();
  });
  PlayTutorial("Tut2");
}

void GroceriesAndRestaurantManager::Tut4() {
  // Stored on reaching the shop already, so StartTutorial does not begin again even if the player
  // quits before pressing back.
  PlayerPrefs::SetString("TutorialDone", "AA");
  PlayerPrefs::Save();
  Ref<GroceriesAndRestaurantManager> self(this);
  if (Button* back = BackButton())
    back->onClick.AddListener([self] {
      if (self) self->Tut3();
    });
  if (Button* claim = ButtonOf(Find(std::string(kTutorial) + "/4/ClaimButton")))
    claim->onClick.AddListener([self] {
      if (self) self->PlayTutorial("New State");
    });
  PlayTutorial("Tut4");
}

void GroceriesAndRestaurantManager::Tut3() {
  PlayerPrefs::SetString("TutorialDone", "AA");
  GlobalVariables::tutorialDone = true;
  PlayerPrefs::Save();
  PlayTutorial("Tut3");
}

void GroceriesAndRestaurantManager::Tut4Remove() {
  PlayTutorial("New State");
}

}  // namespace kitchen
