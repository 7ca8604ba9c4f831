// "EndGameScreen": the result of a dish run. A finished run lists its phases, fills the score
// bar with its stars and offers the coins (doubled for a video); a failed run shows its phases
// under the failure panel. Back, OK and Menus lead to the restaurant.
#include "kitchen/scenes/kitchen_scenes.h"

#include "engine/render/placeholder_art.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "kitchen/frame/menu_manager.h"
#include "kitchen/result/end_screen_manager.h"
#include "kitchen/result/play_star_clip.h"
#include "kitchen/result/star_fly_to_point.h"
#include "kitchen/scenes/kitchen_scene_kit.h"

namespace kitchen {

using namespace gb;
namespace {

// One result row: the phase's label and its quality, one label per quality in quality order.
void PhaseRows(SceneObject* holder, Vector2 pos, Vector2 size) {
  // Builds the chain Scroll View, Viewport, Content and puts a single row with an empty name in
  // Content. Object names matter here, since code that fills the rows can reach these parts by
  // name or child order.
  SceneObject* scroll = gb::kit::UIRect("Scroll View", holder, pos, size);
  SceneObject* content =
      gb::kit::StretchedRect("Content", gb::kit::StretchedRect("Viewport", scroll));
  auto* grid = content->AddComponent<GridLayoutGroup>();
  // The cell is 20 narrower than the view, so a 900 wide view gives 880 wide rows, centred with 10
  // free on each side. The grid places its children, so the row's own position {0, 0} does not
  // decide where it ends up.
  grid->cellSize = {size.x - 20, 100};
  grid->spacing = {0, 12};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 1;
  grid->childAlignment = TextAnchor::UpperCenter;
  SceneObject* row =
      kit::Panel("Row", content, {0, 0}, {size.x - 20, 100}, {1, 0.97f, 0.9f, 1})->gameObject();
  kit::Text("NameOfPhase", row, {-170, 0}, {420, 90}, "", 46);
  SceneObject* qualities = gb::kit::UIRect("QualityTextHolder", row, {230, 0}, {360, 90});
  const struct {
    const char* name;
    const char* text;
    Color color;
  } labels[] = {{"Failed", "失败", kit::kRed},
                {"OK", "还行", kit::kGrey},
                {"Good", "不错", kit::kBlue},
                {"Great", "很棒", kit::kGreen},
                {"Perfect", "完美", kit::kOrange}};
  // The five labels lie on the same spot and start inactive, so a row shows no quality until one
  // of them is switched on. Activating a second one without hiding the first would print both
  // words over each other.
  for (const auto& l : labels) {
    gb::Text* t = kit::Text(l.name, qualities, {0, 0}, {360, 90}, l.text, 52);
    t->color = l.color;
    t->gameObject()->SetActive(false);
  }
}

// Shared by the finished and the failed panel. With an icon the title moves to x 120 and spans
// -160 to 400, clear of the icon, which ends at -225; without one the title is centred.
void DishHolder(SceneObject* panel, Vector2 pos, bool withIcon) {
  SceneObject* holder =
      kit::Panel("DishHolder", panel, pos, {960, 760}, {1, 1, 1, 1})->gameObject();
  SceneObject* title =
      gb::kit::UIRect("TitleHolder", holder, {withIcon ? 120.0f : 0.0f, 300}, {560, 110});
  kit::Text("Title", title, {0, 0}, {560, 110}, "", 72)->color = kit::kOrange;
  if (withIcon) {
    SceneObject* icon =
        kit::Panel("DishIconHolder", holder, {-320, 270}, {190, 190}, kit::kWood)->gameObject();
    gb::kit::Picture("Icon", icon, {0, 0}, {160, 160}, {1, 1, 1, 1})->raycastTarget = false;
  }
  PhaseRows(holder, {0, -90}, {900, 480});
}

// Builds the bar with two sets of stars: grey markers that stay on the bar, and a hidden gold
// "Popped" star inside each marker. Each marker also gets a fly target among the places above the
// bar.
void ScoreBar(SceneObject* finished) {
  SceneObject* score = gb::kit::UIRect("Score", finished, {0, -240}, {1000, 420});
  gb::Text* percent = kit::Text("PercentText", score, {0, -140}, {400, 130}, "", 110);
  percent->color = kit::kOrange;
  // Where the popped stars fly: a row above the bar.
  SceneObject* places = gb::kit::UIRect("StarPlaces", score, {0, 140}, {600, 130});
  // Gives Place1 to Place3 at x -150, 0 and 150. The cast is needed because a braced float does
  // not accept a computed int without one.
  for (int i = 0; i < 3; ++i)
    gb::kit::UIRect("Place" + std::to_string(i + 1), places, {(static_cast<float>(i) - 1) * 150, 0},
                    {10, 10});
  SceneObject* holder =
      kit::Panel("ProgressBarHolder", score, {0, 0}, {720, 90}, kit::kGrey)->gameObject();
  Image* bar = gb::kit::Picture("ProgressBar", holder, {0, 0}, {667, 56}, {1, 1, 1, 1},
                                PlaceholderArt::SolidSprite(8, 8, kit::kGreen));
  bar->raycastTarget = false;
  // A filled image shows just a part of itself, here growing from the left edge. The green comes
  // from the sprite, so the tint stays white.
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  bar->fillOrigin = Image::Left;
  const char* names[] = {"1Star", "2Star", "3Star"};
  for (int i = 0; i < 3; ++i) {
    Image* marker = kit::Star(names[i], bar->gameObject(), {0, 0}, 90, {0.55f, 0.55f, 0.55f, 1});
    auto* rect = marker->GetComponent<RectTransform>();
    // Anchors the marker to the bar's left edge at half height, so its x is a distance along the
    // bar: halfway on the 667 wide bar is 333.5. This loop gives the three markers no x of their
    // own.
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    Image* popped = kit::Star("Popped", marker->gameObject(), {0, 0}, 90, kit::kGold);
    popped->gameObject()->AddComponent<PlayStarClip>();
    popped->gameObject()->SetActive(false);
    auto* fly = marker->gameObject()->AddComponent<StarFlyToPoint>();
    // Pairs marker and place by index, 1Star with Place1 and so on. This relies on the places
    // having been created first, in the same order and with no other child among them.
    fly->endPoint = Ref<SceneObject>(places->GetChild(i));
  }
}

}  // namespace

void BuildEndGameScreen() {
  kit::Camera();
  kit::Frame f = kit::BeginCanvas({0.93f, 0.82f, 0.64f, 1});
  SceneObject* manager = SceneObject::Create("EndScreenManager");
  manager->AddComponent<EndScreenManager>();

  // The finished panel starts active and the failed one inactive, so a finished run is what the
  // scene shows until something switches them.
  SceneObject* finished = gb::kit::StretchedRect("DishFinished", f.canvas);
  DishHolder(finished, {0, 330}, true);
  ScoreBar(finished);
  SceneObject* reward = gb::kit::UIRect("Reward", finished, {0, -640}, {1000, 420});
  gb::kit::Picture("Coin", reward, {-90, 130}, {90, 90}, {1, 1, 1, 1},
                   PlaceholderArt::CircleSprite(32, 32, kit::kGold))
      ->raycastTarget = false;
  kit::Text("CoinsText", reward, {40, 130}, {240, 110}, "", 80);
  kit::ClickSound(
      kit::Button("DoubleRewardButton", reward, {-250, -10}, {420, 140}, kit::kBlue, "双倍"), f);
  kit::ClickSound(
      kit::Button("TakeRewardButton", reward, {250, -10}, {420, 140}, kit::kGreen, "领取"), f);
  // The manager's method is attached before the scene load, so it is called before the transition
  // is requested. Both methods are given by name as strings, so renaming one in its class means
  // changing the string here too.
  Button* menus = kit::Button("MenusButton", reward, {0, -170}, {420, 120}, kit::kOrange, "菜单",
                              manager, "LoadMenuPickerWhenreturnedToRestaurantScene");
  menus->onClick.AddPersistentListener(f.menus, "LoadSceneWithComingTransition",
                                       std::string("GroceriesAndRestaurant"));

  SceneObject* failedPanel = gb::kit::StretchedRect("DishFailed", f.canvas);
  // An opaque background: built after the finished panel, the failed panel covers it completely
  // once active.
  failedPanel->AddComponent<Image>()->color = {0.9f, 0.78f, 0.7f, 1};
  DishHolder(failedPanel, {0, 200}, false);
  kit::Text("FailedText", failedPanel, {0, -400}, {900, 200}, "失败了", 120)->color = kit::kRed;
  failedPanel->SetActive(false);

  // Built after both result panels, so the bar and its OK button are drawn over whichever panel is
  // showing.
  SceneObject* top = kit::TopUI(f, true);
  Button* ok = kit::Button("ButtonOK", top, {0, -1620}, {420, 150}, kit::kGreen, "OK");
  // Back and OK get the same two listeners in the same order, manager first and scene load second.
  // The lookup result is used directly, so the top bar must have a child named "BackButton".
  for (Button* b : {top->FindChild("BackButton")->GetComponent<Button>(), ok}) {
    b->onClick.AddPersistentListener(manager, "LoadDishMenuWhenReturnedToRestaurantScene");
    b->onClick.AddPersistentListener(f.menus, "LoadSceneWithComingTransition",
                                     std::string("GroceriesAndRestaurant"));
  }
  kit::ClickSound(ok, f);
  kit::EndCanvas(f);
}

}  // namespace kitchen
