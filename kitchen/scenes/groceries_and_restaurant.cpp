// "GroceriesAndRestaurant": the restaurant hub. The buildings screen leads to the menu picker
// (one card per menu, paged by the arrows), a card's dish row to the dish information screen,
// whose Make button starts a dish run.
#include "kitchen/scenes/kitchen_scenes.h"

#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kitchen/data/kitchen_data.h"
#include "kitchen/restaurant/groceries_and_restaurant_manager.h"
#include "kitchen/restaurant/item_snapper_on_arrow.h"
#include "kitchen/scenes/kitchen_scene_kit.h"

namespace kitchen {

using namespace gb;
namespace {

std::shared_ptr<AnimatorController> CardController() {
  static std::shared_ptr<AnimatorController> controller = [] {
    // The reveal takes the lock overlay away.
    auto unlock = AnimationClipBuilder("CardUnlock", 0.6f)
                      .Scale({{0, {1, 1, 1}}, {0.3f, {1.08f, 1.08f, 1}}, {0.6f, {1, 1, 1}}})
                      .Active({{0, true}, {0.5f, false}}, "MenuLocked")
                      .Build();
    return AnimatorControllerBuilder("MenuCard").State("Idle").State("Unlock", unlock).Build();
  }();
  return controller;
}

std::shared_ptr<AnimatorController> TutorialController() {
  static std::shared_ptr<AnimatorController> controller =
      AnimatorControllerBuilder("RestaurantTutorial").State("New State").Build();
  return controller;
}

SceneObject* Column(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size,
                    Vector2 cell) {
  SceneObject* scroll = gb::kit::UIRect(name, parent, pos, size);
  SceneObject* viewport = gb::kit::StretchedRect("Viewport", scroll);
  SceneObject* content = gb::kit::StretchedRect("Content", viewport);
  auto* grid = content->AddComponent<GridLayoutGroup>();
  grid->cellSize = cell;
  grid->spacing = {0, 20};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 1;
  grid->childAlignment = TextAnchor::UpperCenter;
  grid->padding.top = 10;
  return content;
}

void Mark(const std::string& name, SceneObject* parent, Vector2 pos, Color color,
          const std::string& sign) {
  Image* mark = gb::kit::Picture(name, parent, pos, {70, 70}, {1, 1, 1, 1},
                                 PlaceholderArt::CircleSprite(32, 32, color));
  mark->raycastTarget = false;
  gb::kit::Label("Sign", mark->gameObject(), {0, 0}, {70, 70}, sign, 44)->color = {1, 1, 1, 1};
}

SceneObject* StarsHolder(SceneObject* parent, Vector2 pos, float size) {
  SceneObject* holder = gb::kit::UIRect("StarsHolder", parent, pos, {size * 3.4f, size});
  for (int i = 0; i < 3; ++i)
    kit::Star("Star" + std::to_string(i), holder, {(static_cast<float>(i) - 1) * size * 1.1f, 0},
              size, kit::kGold);
  return holder;
}

// A dish row of a menu card: icon, name, best stars, ready marks and the three-star reward.
void CardRow(SceneObject* content) {
  Button* row = kit::Button("Row", content, {0, 0}, {740, 230}, {1, 0.98f, 0.93f, 1}, "");
  SceneObject* r = row->gameObject();
  SceneObject* iconBg = kit::Panel("IconBg", r, {-270, 0}, {190, 190}, kit::kWood)->gameObject();
  gb::kit::Picture("Icon", r, {-270, 0}, {150, 150}, {1, 1, 1, 1})->raycastTarget = false;
  Mark("NotEnoughIngredients", iconBg, {70, 70}, kit::kRed, "!");
  kit::Text("Name", r, {30, 55}, {380, 80}, "", 48);
  StarsHolder(r, {30, -40}, 60);
  SceneObject* check = gb::kit::UIRect("CheckHolder", r, {300, 55}, {80, 80});
  Mark("Yes", check, {0, 0}, kit::kGreen, "√");
  Mark("No", check, {0, 0}, kit::kRed, "×");
  gb::kit::Picture("Coin", r, {250, -45}, {50, 50}, {1, 1, 1, 1},
                   PlaceholderArt::CircleSprite(24, 24, kit::kGold))
      ->raycastTarget = false;
  kit::Text("MaxReward", r, {320, -45}, {100, 60}, "", 40);
}

void MenuCard(SceneObject* cards) {
  Image* card = kit::Panel("Card", cards, {0, 0}, {820, 1360}, {1, 1, 1, 1});
  SceneObject* c = card->gameObject();
  c->AddComponent<Animator>()->controller = CardController();
  SceneObject* unlocked = gb::kit::StretchedRect("MenuUnlocked", c);
  SceneObject* holder = gb::kit::StretchedRect("MenuHolder", unlocked);
  SceneObject* title = gb::kit::UIRect("TitleHolder", holder, {0, 590}, {700, 120});
  kit::Text("Title", title, {0, 0}, {700, 120}, "", 72)->color = kit::kOrange;
  SceneObject* rows = Column("Scroll View", holder, {0, -70}, {780, 1150}, {740, 230});
  CardRow(rows);
  SceneObject* lock = gb::kit::StretchedRect("MenuLocked", c);
  lock->AddComponent<Image>()->color = {0.15f, 0.12f, 0.1f, 0.88f};
  gb::kit::Picture("Icon", lock, {0, 180}, {360, 480}, {1, 1, 1, 1})->raycastTarget = false;
  kit::Text("Text", lock, {0, -230}, {700, 200}, "", 52)->color = {1, 1, 1, 1};
}

void MenuPicker(SceneObject* canvas) {
  SceneObject* picker = gb::kit::StretchedRect("MenuPicker", canvas);
  picker->AddComponent<Image>()->color = {0.96f, 0.88f, 0.74f, 1};
  SceneObject* holder = gb::kit::UIRect("MenusHolder", picker, {0, -50}, {1080, 1400});
  auto* pager = holder->AddComponent<ItemSnapperOnArrow>();
  SceneObject* cards = gb::kit::StretchedRect("Content", holder);
  MenuCard(cards);
  pager->itemsToSnapHolder = Ref<SceneObject>(cards);
  pager->rightOutSidePoint =
      Ref<SceneObject>(gb::kit::UIRect("RightOUT", holder, {1400, 0}, {10, 10}));
  pager->leftOutSidePoint =
      Ref<SceneObject>(gb::kit::UIRect("LeftOUT", holder, {-1400, 0}, {10, 10}));
  pager->arrowLeft = Ref<SceneObject>(kit::Button("ArrowLeft", picker, {-470, -50}, {120, 200},
                                                  kit::kBlue, "<", holder, "GoLeft", {}, 72)
                                          ->gameObject());
  pager->arrowRight = Ref<SceneObject>(kit::Button("ArrowRight", picker, {470, -50}, {120, 200},
                                                   kit::kBlue, ">", holder, "GoRight", {}, 72)
                                           ->gameObject());
  picker->SetActive(false);
}

void MenuScreen(SceneObject* canvas) {
  SceneObject* menu = gb::kit::StretchedRect("Menu", canvas);
  menu->AddComponent<Image>()->color = {0.96f, 0.88f, 0.74f, 1};
  SceneObject* holder = gb::kit::StretchedRect("MenuHolder", menu);
  SceneObject* title = gb::kit::UIRect("TitleHolder", holder, {0, 640}, {640, 160});
  gb::kit::Picture("Title", title, {0, 0}, {640, 160}, {1, 1, 1, 1})->raycastTarget = false;
  SceneObject* rows = Column("Scroll View", holder, {0, -120}, {900, 1300}, {860, 200});
  Button* row = kit::Button("Row", rows, {0, 0}, {860, 200}, {1, 0.98f, 0.93f, 1}, "");
  SceneObject* r = row->gameObject();
  gb::kit::Picture("Icon", r, {-330, 0}, {150, 150}, {1, 1, 1, 1})->raycastTarget = false;
  kit::Text("Text", r, {-40, 40}, {380, 80}, "", 48);
  StarsHolder(r, {-40, -45}, 60);
  SceneObject* check = gb::kit::UIRect("CheckHolder", r, {340, 0}, {80, 80});
  Mark("Yes", check, {0, 0}, kit::kGreen, "√");
  Mark("No", check, {0, 0}, kit::kRed, "×");
  menu->SetActive(false);
}

void ItemRow(SceneObject* content, int index) {
  SceneObject* item =
      kit::Panel("Item" + std::to_string(index), content,
                 {0, 360 - static_cast<float>(index) * 180}, {920, 160}, {1, 0.98f, 0.93f, 1})
          ->gameObject();
  gb::kit::Picture("Icon", item, {-380, 0}, {120, 120}, {1, 1, 1, 1})->raycastTarget = false;
  kit::Text("Name", item, {-160, 35}, {300, 70}, "", 46);
  kit::Text("StockAmount", item, {-140, -35}, {340, 60}, "", 36);
  SceneObject* needed = gb::kit::UIRect("NeededAmount", item, {90, 0}, {120, 100});
  kit::Text("NeededText", needed, {0, 0}, {120, 100}, "", 52);
  SceneObject* buy = gb::kit::UIRect("BuyHolder", item, {300, 0}, {300, 140});
  Button* cost = kit::Button("CostHolder", buy, {-50, 0}, {180, 110}, kit::kGold, "");
  kit::Text("Text", cost->gameObject(), {0, 0}, {170, 100}, "", 48);
  kit::Text("BuyAmount", buy, {95, 0}, {100, 100}, "", 44);
  Mark("HaveEnough", item, {340, 0}, kit::kGreen, "√");
}

void DishScreen(const kit::Frame& f) {
  SceneObject* screen = gb::kit::StretchedRect("DishInformationScreen", f.canvas);
  screen->AddComponent<Image>()->color = {0.96f, 0.88f, 0.74f, 1};
  SceneObject* dish =
      kit::Panel("DishHolder", screen, {0, -20}, {1000, 1400}, {1, 1, 1, 1})->gameObject();
  SceneObject* iconHolder =
      kit::Panel("DishIconHolder", dish, {-300, 520}, {260, 260}, kit::kWood)->gameObject();
  gb::kit::Picture("Icon", iconHolder, {0, 0}, {220, 220}, {1, 1, 1, 1})->raycastTarget = false;
  SceneObject* title = gb::kit::UIRect("TitleHolder", dish, {150, 600}, {560, 110});
  kit::Text("Title", title, {0, 0}, {560, 110}, "", 72)->color = kit::kOrange;
  kit::Text("CostLabel", dish, {40, 500}, {200, 70}, "成本", 44);
  kit::Text("CostText", dish, {220, 500}, {200, 70}, "", 52);
  kit::Text("ProfitLabel", dish, {40, 420}, {200, 70}, "利润", 44);
  kit::Text("ProfitText", dish, {220, 420}, {200, 70}, "", 52)->color = kit::kGreen;
  SceneObject* rating = gb::kit::UIRect("RatingHolder", dish, {-300, 340}, {300, 90});
  for (int i = 0; i < 3; ++i)
    kit::Star("Star" + std::to_string(i), rating, {(static_cast<float>(i) - 1) * 95, 0}, 85,
              kit::kGold);
  SceneObject* content = gb::kit::UIRect("Content", dish, {0, -230}, {940, 900});
  for (int i = 0; i < 5; ++i) ItemRow(content, i);
  Button* free =
      kit::Button("FreeGroceriesVideo", screen, {-250, -800}, {420, 150}, kit::kBlue, "免费视频");
  kit::ClickSound(free, f);
  Button* make = kit::Button("MakeBtn", screen, {250, -800}, {420, 150}, kit::kGreen, "制作",
                             nullptr, "", {}, 64);
  kit::ClickSound(make, f);
  screen->SetActive(false);
}

}  // namespace

void BuildGroceriesAndRestaurant() {
  kit::Camera();
  kit::Frame f = kit::BeginCanvas({0.93f, 0.82f, 0.64f, 1});

  SceneObject* buildings = gb::kit::StretchedRect("BuildingsScreen", f.canvas);
  kit::Text("Sign", buildings, {0, 560}, {900, 160}, "美食街", 96)->color = kit::kOrange;
  Button* restaurant = kit::Button("RestaurantButton", buildings, {0, 100}, {640, 460}, kit::kRed,
                                   "餐厅", nullptr, "", {}, 110);
  kit::ClickSound(restaurant, f);
  SceneObject* tutorial = gb::kit::StretchedRect("Tutorial", buildings);
  tutorial->AddComponent<Animator>()->controller = TutorialController();
  tutorial->SetActive(false);

  MenuPicker(f.canvas);
  MenuScreen(f.canvas);
  DishScreen(f);
  kit::TopUI(f, true);

  SceneObject* manager = SceneObject::Create("GroceriesAndRestaurantManager");
  auto* hub = manager->AddComponent<GroceriesAndRestaurantManager>();
  hub->data = &KitchenData();
  restaurant->onClick.AddPersistentListener(hub, "OpenChooseMenuScreen");
  kit::EndCanvas(f);
}

}  // namespace kitchen
