// "GroceriesAndRestaurant": the restaurant hub. The buildings screen leads to the menu picker
// (one card per menu, paged by the arrows), a card's dish row to the dish information screen,
// whose Make button starts a dish run.
#include "kitchen/scenes/kitchen_scenes.h"

#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kitchen/data/kitchen_data.h"
#include "kitchen/frame/menu_manager.h"
#include "kitchen/restaurant/daily_coins_reward.h"
#include "kitchen/restaurant/groceries_and_restaurant_manager.h"
#include "kitchen/restaurant/item_snapper_on_arrow.h"
#include "kitchen/scenes/kitchen_scene_kit.h"

namespace kitchen {

using namespace gb;
namespace {

// The controller is built once, on the first call, and the same one is returned afterwards. The
// clip swells the card from 1 to 1.08 at 0.3 s and back to 1 at 0.6 s, and switches the overlay
// off at 0.5 s, just before the card settles. "MenuLocked" is a path below the animated object, so
// it must match the child's name in MenuCard.
std::shared_ptr<AnimatorController> CardController() {
  static std::shared_ptr<AnimatorController> controller = [] {
    // The reveal takes the lock overlay away.
    auto unlock = AnimationClipBuilder("CardUnlock", 0.6f)
                      .Scale({{0, {1, 1, 1}}, {0.3f, {1.08f, 1.08f, 1}}, {0.6f, {1, 1, 1}}})
                      .Active({{0, true}, {0.5f, false}}, "MenuLocked")
                      .Build();
    // No transition joins the two states here, so "Unlock" has to be started by its name from
    // elsewhere.
    return AnimatorControllerBuilder("MenuCard").State("Idle").State("Unlock", unlock).Build();
  }();
  return controller;
}

// Each state shows its own step of the overlay ("1" to "4"); "New State" none.
std::shared_ptr<AnimatorController> TutorialController() {
  static std::shared_ptr<AnimatorController> controller = [] {
    auto step = [](const std::string& name, const std::string& shown) {
      AnimationClipBuilder clip(name, 0.1f);
      // Each clip sets all four steps, not just its own, so entering a state also hides whatever
      // the previous one showed. For shown "2" the parts 1 to 4 get false, true, false, false; the
      // empty string matches none and hides them all.
      for (const char* part : {"1", "2", "3", "4"}) clip.Active({{0, shown == part}}, part);
      return clip.Build();
    };
    return AnimatorControllerBuilder("RestaurantTutorial")
        .State("New State", step("TutNone", ""))
        .State("Tut1", step("Tut1", "1"))
        .State("Tut2", step("Tut2", "2"))
        .State("Tut4", step("Tut4", "4"))
        .State("Tut3", step("Tut3", "3"))
        .Build();
  }();
  return controller;
}

// Builds a one-column scroll list and returns its Content, not the outer object, so that callers
// can put rows straight into it. With a cell height of 230 the first row covers 10 to 240 below
// the top edge and the second starts at 260, from the padding of 10 and the spacing of 20.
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

// Draws a coloured disc with a white sign on it. The disc is no raycast target, so it does not
// take taps meant for the row or button below. Nothing is returned: a caller that wants to hide
// the mark has to find it in the parent.
void Mark(const std::string& name, SceneObject* parent, Vector2 pos, Color color,
          const std::string& sign) {
  Image* mark = gb::kit::Picture(name, parent, pos, {70, 70}, {1, 1, 1, 1},
                                 PlaceholderArt::CircleSprite(32, 32, color));
  mark->raycastTarget = false;
  gb::kit::Label("Sign", mark->gameObject(), {0, 0}, {70, 70}, sign, 44)->color = {1, 1, 1, 1};
}

// Stars are named Star0 to Star2 and all start visible. For size 60 they stand at -66, 0 and 66
// and span 192, which fits the holder's width of 204.
SceneObject* StarsHolder(SceneObject* parent, Vector2 pos, float size) {
  SceneObject* holder = gb::kit::UIRect("StarsHolder", parent, pos, {size * 3.4f, size});
  for (int i = 0; i < 3; ++i)
    kit::Star("Star" + std::to_string(i), holder, {(static_cast<float>(i) - 1) * size * 1.1f, 0},
              size, kit::kGold);
  return holder;
}

// A dish row of a menu card: icon, name, best stars, ready marks and the three-star reward.
void CardRow(SceneObject* content) {
  // The whole row is one button, which is why the pictures on it are kept from catching taps.
  Button* row = kit::Button("Row", content, {0, 0}, {740, 230}, {1, 0.98f, 0.93f, 1}, "");
  SceneObject* r = row->gameObject();
  SceneObject* iconBg = kit::Panel("IconBg", r, {-270, 0}, {190, 190}, kit::kWood)->gameObject();
  // The icon is a sibling of IconBg, created after it so as to be drawn on top. Hiding IconBg
  // would take away the "NotEnoughIngredients" mark but leave the icon.
  gb::kit::Picture("Icon", r, {-270, 0}, {150, 150}, {1, 1, 1, 1})->raycastTarget = false;
  Mark("NotEnoughIngredients", iconBg, {70, 70}, kit::kRed, "!");
  kit::Text("Name", r, {30, 55}, {380, 80}, "", 48);
  StarsHolder(r, {30, -40}, 60);
  SceneObject* check = gb::kit::UIRect("CheckHolder", r, {300, 55}, {80, 80});
  // Yes and No share one spot and both are left active, with No drawn over Yes. Whoever fills the
  // row has to switch one of them off.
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
  // The animator sits on the card itself because its clip scales this object and looks for
  // "MenuLocked" directly below it.
  c->AddComponent<Animator>()->controller = CardController();
  SceneObject* unlocked = gb::kit::StretchedRect("MenuUnlocked", c);
  SceneObject* holder = gb::kit::StretchedRect("MenuHolder", unlocked);
  SceneObject* title = gb::kit::UIRect("TitleHolder", holder, {0, 590}, {700, 120});
  kit::Text("Title", title, {0, 0}, {700, 120}, "", 72)->color = kit::kOrange;
  SceneObject* rows = Column("Scroll View", holder, {0, -70}, {780, 1150}, {740, 230});
  CardRow(rows);
  // Created after MenuUnlocked, so it lies over the rows, darkening them and catching taps while
  // the menu is locked. Its image lets a little of the card show through, with an alpha of 0.88.
  SceneObject* lock = gb::kit::StretchedRect("MenuLocked", c);
  lock->AddComponent<Image>()->color = {0.15f, 0.12f, 0.1f, 0.88f};
  gb::kit::Picture("Icon", lock, {0, 180}, {360, 480}, {1, 1, 1, 1})->raycastTarget = false;
  kit::Text("Text", lock, {0, -230}, {700, 200}, "", 52)->color = {1, 1, 1, 1};
}

void MenuPicker(SceneObject* canvas) {
  SceneObject* picker = gb::kit::StretchedRect("MenuPicker", canvas);
  picker->AddComponent<Image>()->color = {0.96f, 0.88f, 0.74f, 1};
  SceneObject* holder = gb::kit::UIRect("MenusHolder", picker, {0, -50}, {1080, 1400});
  // The pager sits on MenusHolder, while the arrows are children of the picker and call GoLeft and
  // GoRight on that holder by name. Moving the component to another object would mean changing the
  // target of both buttons.
  auto* pager = holder->AddComponent<ItemSnapperOnArrow>();
  SceneObject* cards = gb::kit::StretchedRect("Content", holder);
  MenuCard(cards);
  pager->itemsToSnapHolder = Ref<SceneObject>(cards);
  // The outside points lie at x 1400 and -1400. A card is 820 wide, so at 1400 its left edge is at
  // 990, well past the holder's edge at 540: a card parked there is fully out of the holder.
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

// Like the card's list, but a screen of its own: the title is a picture instead of a text, and the
// rows carry no price or coin. One row with empty texts is built, and the screen starts hidden.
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

// Places the row by its index, as no layout group does it here: index 0 gives y 360, 1 gives 180
// and 4 gives -360. Rows are 160 high, so 20 is left between them, and the five fit the 900 high
// Content with 10 to spare at both ends.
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
  // BuyHolder spans x 150 to 450 and the HaveEnough mark lies inside that range. Both are active
  // after building, so the code that fills the row must choose which one shows.
  SceneObject* buy = gb::kit::UIRect("BuyHolder", item, {300, 0}, {300, 140});
  Button* cost = kit::Button("CostHolder", buy, {-50, 0}, {180, 110}, kit::kGold, "");
  kit::Text("Text", cost->gameObject(), {0, 0}, {170, 100}, "", 48);
  kit::Text("BuyAmount", buy, {95, 0}, {100, 100}, "", 44);
  Mark("HaveEnough", item, {340, 0}, kit::kGreen, "√");
}

// The intro tutorial's overlay on the buildings screen. Steps 1 and 2 take every tap on the
// screen but the top bar; step 4 points at the shop, over its tabs; step 3 only says well done.
void Tutorial(SceneObject* buildings, const kit::Frame& f) {
  SceneObject* tutorial = gb::kit::StretchedRect("Tutorial", buildings);
  // The animator's clips address the steps as "1" to "4" directly below this object, so the names
  // given to step() must stay equal to those in TutorialController.
  tutorial->AddComponent<Animator>()->controller = TutorialController();
  // Makes one step: a full-screen image, a bubble at the given point and its text. The dim flag
  // decides two things together: a dimmed step darkens the screen and swallows taps, an undimmed
  // one is fully transparent and lets them through. Steps start inactive and wait for the
  // animator.
  auto step = [&](const std::string& name, bool dim, Vector2 at, const std::string& text) {
    SceneObject* o = gb::kit::StretchedRect(name, tutorial);
    Image* dimmer = o->AddComponent<Image>();
    dimmer->color = {0, 0, 0, dim ? 0.55f : 0};
    dimmer->raycastTarget = dim;
    kit::Panel("Bubble", o, at, {820, 300}, {1, 0.93f, 0.62f, 1})->raycastTarget = false;
    // The text is lifted by 50 to make room for a button: it ends 30 below the bubble's centre.
    // The buttons are placed 90 below that centre and are 110 high, so they begin at 35 below it
    // and do not touch the text.
    kit::Text("Text", o, at + Vector2(0, 50), {780, 160}, text, 48);
    o->SetActive(false);
    return o;
  };
  SceneObject* one = step("1", true, {0, -300}, "欢迎来到美食街!\n这是送你的200金币。");
  kit::ClickSound(kit::Button("ClaimButton", one, {0, -390}, {360, 110}, kit::kGreen, "领取"), f);
  SceneObject* two = step("2", true, {0, -300}, "先去杂货店买些食材吧。");
  kit::ClickSound(kit::Button("GroceriesShop", two, {0, -390}, {360, 110}, kit::kOrange, "杂货店"),
                  f);
  step("3", false, {0, -650}, "做得好!现在去餐厅做菜吧。");
  SceneObject* four = step("4", false, {0, -700}, "在这里买食材和厨具。");
  // The own canvas with order 10 lifts this step above the shop's tabs, which sort at 4 and 3. It
  // is still a child of the buildings screen, so it can be seen over the shop only while that
  // screen stays active.
  auto* front = four->AddComponent<gb::Canvas>();
  front->overrideSorting = true;
  front->sortingOrder = 10;
  kit::ClickSound(kit::Button("ClaimButton", four, {0, -790}, {360, 110}, kit::kGreen, "好的"), f);
}

// A grocery row: icon, name, pack size, price, what the player has, and the buy button.
void GroceryRow(SceneObject* content) {
  SceneObject* row =
      kit::Panel("Row", content, {0, 0}, {900, 150}, {1, 0.98f, 0.93f, 1})->gameObject();
  gb::kit::Picture("Icon", row, {-370, 0}, {110, 110}, {1, 1, 1, 1})->raycastTarget = false;
  kit::Text("Name", row, {-170, 30}, {260, 60}, "", 44);
  kit::Text("InStock", row, {-150, -35}, {300, 50}, "", 34);
  kit::Text("BuyingAmount", row, {70, 0}, {150, 80}, "", 46);
  // The price is a sibling drawn over the button, not its label, so hiding BuyBtn does not hide
  // the price.
  kit::Button("BuyBtn", row, {300, 0}, {220, 110}, kit::kGold, "");
  kit::Text("Price", row, {300, 0}, {200, 100}, "", 48);
}

// An appliance row: icon, name, and either the price with its buy button or "have it".
void ApplianceRow(SceneObject* content) {
  SceneObject* row =
      kit::Panel("Row", content, {0, 0}, {900, 170}, {1, 0.98f, 0.93f, 1})->gameObject();
  gb::kit::Picture("Icon", row, {-370, 0}, {130, 130}, {1, 1, 1, 1})->raycastTarget = false;
  kit::Text("Name", row, {-130, 0}, {300, 70}, "", 48);
  // The mark and BuyBtn share x 320, and the button, created later, covers the mark while both are
  // active. One of them has to be hidden according to whether the player owns the appliance.
  Mark("AlreadyHave", row, {320, 0}, kit::kGreen, "√");
  kit::Text("Price", row, {110, 0}, {170, 100}, "", 48)->gameObject()->AddComponent<Button>();
  kit::Button("BuyBtn", row, {320, 0}, {180, 110}, kit::kGold, "购买");
}

// A tab fills the whole screen and holds both looks of its header; the caller adds the body. Its
// own canvas makes the order, not the place in the hierarchy, decide which tab lies in front. The
// two header looks share the lower edge at y 625, so the selected one merely rises 20 higher.
SceneObject* ShopTab(SceneObject* tabs, const std::string& name, float headerX,
                     const std::string& title, int order) {
  SceneObject* holder = gb::kit::StretchedRect(name, tabs);
  auto* own = holder->AddComponent<gb::Canvas>();
  own->overrideSorting = true;
  own->sortingOrder = order;
  Image* selected =
      kit::Panel("TitleHolderSelected", holder, {headerX, 690}, {440, 130}, kit::kOrange);
  kit::Text("Title", selected->gameObject(), {0, 0}, {420, 110}, title, 56)->color = {1, 1, 1, 1};
  // Built without a target or method; ShopScreen attaches the listener, since the hub is known
  // there.
  kit::Button("NotSelected", holder, {headerX, 680}, {440, 110}, kit::kGrey, title, nullptr, "", {},
              52);
  return holder;
}

void ShopScreen(const kit::Frame& f, GroceriesAndRestaurantManager* hub) {
  SceneObject* screen = gb::kit::StretchedRect("GroceriesAndAppliancesShopScreen", f.canvas);
  screen->AddComponent<Image>()->color = {0.96f, 0.88f, 0.74f, 1};
  SceneObject* tabs = gb::kit::StretchedRect("GroceriesOrAppliances", screen);

  // The bodies of the two tabs cover the same area and both stay active, so order 4 against 3 is
  // what puts the groceries in front at the start.
  SceneObject* groceries = ShopTab(tabs, "GroceriesHolder", -230, "杂货", 4);
  SceneObject* gBody =
      kit::Panel("Groceries", groceries, {0, -110}, {1000, 1460}, kit::kCream)->gameObject();
  SceneObject* gScroll = gb::kit::UIRect("ScrollHolder", gBody, {0, 0}, {960, 1420});
  GroceryRow(Column("Scroll View", gScroll, {0, 0}, {960, 1420}, {900, 150}));

  SceneObject* appliances = ShopTab(tabs, "AppliancesHolder", 230, "厨具", 3);
  SceneObject* aBody =
      kit::Panel("Appliances", appliances, {0, -110}, {1000, 1460}, {0.93f, 0.95f, 1, 1})
          ->gameObject();
  SceneObject* aScroll = gb::kit::UIRect("ScrollHolder", aBody, {0, 0}, {960, 1420});
  // Here Content lies directly below ScrollHolder, without the Scroll View and Viewport that
  // Column would add. The grid settings repeat those of Column, so a change to the spacing there
  // has to be made here as well.
  SceneObject* aContent = gb::kit::StretchedRect("Content", aScroll);
  auto* grid = aContent->AddComponent<GridLayoutGroup>();
  grid->cellSize = {900, 170};
  grid->spacing = {0, 20};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 1;
  grid->childAlignment = TextAnchor::UpperCenter;
  grid->padding.top = 10;
  ApplianceRow(aContent);

  // Deducing std::pair turns both string literals into const char*, so the two pairs have one type
  // and can stand in the same list although the names differ in length.
  for (auto [holder, method] :
       {std::pair{groceries, "OpenGroceriesShop"}, std::pair{appliances, "OpenAppliancesShop"}}) {
    Button* b = holder->FindChild("NotSelected")->GetComponent<Button>();
    b->onClick.AddPersistentListener(hub, method);
    kit::ClickSound(b, f);
  }
  // The header looks must agree with the sorting orders above: groceries starts as the selected
  // tab and appliances as the other. Swapping the starting tab means changing the orders and both
  // of these lines.
  groceries->FindChild("NotSelected")->SetActive(false);
  appliances->FindChild("TitleHolderSelected")->SetActive(false);
  screen->SetActive(false);
}

// "PopUps/PopUpDailyReward": the days, each with its mark as first child, Take and Double.
void DailyRewardPopUp(const kit::Frame& f) {
  // Needs "PopUps" to exist under the canvas already, since the result is used as a parent without
  // a check.
  SceneObject* popUps = f.canvas->FindChild("PopUps");
  SceneObject* popUp = gb::kit::StretchedRect("PopUpDailyReward", popUps);
  popUp->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
  SceneObject* holder = kit::Panel("Holder", popUp, {0, 0}, {940, 1000}, kit::kCream)->gameObject();
  kit::Text("Title", holder, {0, 410}, {800, 100}, "每日奖励", 64)->color = kit::kOrange;
  SceneObject* days = gb::kit::UIRect("Rewards", holder, {0, 100}, {880, 420});
  for (int i = 0; i < 7; ++i) {
    // Four days go in the upper row and three in the lower, at x -330, -110, 110 and 330. Day 7
    // has i = 6, and 6 % 4 = 2 gives x 110, with y -110.
    Vector2 at{-330.0f + 220 * (i % 4), i < 4 ? 100.0f : -110.0f};
    SceneObject* day =
        kit::Panel("Day" + std::to_string(i + 1), days, at, {190, 190}, {1, 0.93f, 0.75f, 1})
            ->gameObject();
    Mark("Mark", day, {55, 55}, kit::kGreen, "√");
    // Child 0 is the mark just because it is created before the label. Adding anything to the day
    // ahead of it would hide the wrong object.
    day->GetChild(0)->SetActive(false);
    kit::Text("Label", day, {0, -20}, {180, 80}, "第" + std::to_string(i + 1) + "天", 40);
  }
  Button* take = kit::Button("TakeReward", holder, {-220, -330}, {360, 130}, kit::kGreen, "领取");
  Button* twice = kit::Button("DoubleReward", holder, {220, -330}, {360, 130}, kit::kBlue, "双倍");
  kit::ClickSound(take, f);
  kit::ClickSound(twice, f);
  // Take closes the pop-up and then enables the top bar's back button, which must exist by now
  // because it is looked up here. The Double button gets no closing listener in this function.
  take->onClick.AddPersistentListener(f.menus, "DisableObject", MethodArg{Ref<SceneObject>(popUp)});
  take->onClick.AddPersistentListener(
      f.menus, "EnableObject",
      MethodArg{Ref<SceneObject>(f.canvas->FindChild("TopUI/BackButton"))});
  popUp->SetActive(false);
}

// The two buttons hang on the screen rather than on the dish panel. The panel ends at y -720 and
// the buttons begin at -725, so they stand just below it.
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
  // Five rows are always built, whatever the dish; ItemRow's spacing is worked out for exactly
  // this count.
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

// Builds the buildings screen first and the others over it. The others start inactive, so the
// buildings are what the player sees on entry unless the hub opens something else.
void BuildGroceriesAndRestaurant() {
  kit::Camera();
  kit::Frame f = kit::BeginCanvas({0.93f, 0.82f, 0.64f, 1});

  SceneObject* buildings = gb::kit::StretchedRect("BuildingsScreen", f.canvas);
  kit::Text("Sign", buildings, {0, 560}, {900, 160}, "美食街", 96)->color = kit::kOrange;
  Button* restaurant = kit::Button("RestaurantButton", buildings, {0, 100}, {640, 460}, kit::kRed,
                                   "餐厅", nullptr, "", {}, 110);
  kit::ClickSound(restaurant, f);
  Button* shop = kit::Button("ShopButton", buildings, {-230, -330}, {420, 220}, kit::kGreen, "商店",
                             nullptr, "", {}, 72);
  kit::ClickSound(shop, f);
  Button* daily = kit::Button("DailyRewardButton", buildings, {230, -330}, {420, 220}, kit::kGold,
                              "每日奖励", nullptr, "", {}, 64);
  kit::ClickSound(daily, f);
  Tutorial(buildings, f);

  SceneObject* manager = SceneObject::Create("GroceriesAndRestaurantManager");
  auto* hub = manager->AddComponent<GroceriesAndRestaurantManager>();
  // The hub gets a pointer, not a copy, so the data object has to live as long as the hub uses it.
  hub->data = &KitchenData();
  auto* reward = SceneObject::Create("DailyCoinsReward")->AddComponent<DailyCoinsReward>();
  // The shop's tabs ask it which control was just pressed.
  SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  // The hub and the reward object are created before these calls because each listener needs its
  // target. The methods are found by name, so the strings must follow any renaming.
  restaurant->onClick.AddPersistentListener(hub, "OpenChooseMenuScreen");
  shop->onClick.AddPersistentListener(hub, "OpenGroceriesOrAppliancesShop");
  daily->onClick.AddPersistentListener(reward, "ShowDailyRewardPopUp");

  MenuPicker(f.canvas);
  MenuScreen(f.canvas);
  DishScreen(f);
  ShopScreen(f, hub);
  kit::TopUI(f, true);
  kit::EndCanvas(f);
  // Has to come after TopUI, because the pop-up looks up "TopUI/BackButton" for its Take button.
  DailyRewardPopUp(f);
}

}  // namespace kitchen
