// "SelectMiniGame": the five dishes on a picker strip inside a display that opens when the
// scene starts.
#include "chinese_food/scenes/wok_scenes.h"

#include <memory>
#include <vector>

#include "chinese_food/data/scroll_menu_group.h"
#include "chinese_food/frame/custom_button.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/frame/select_mini_game_scene.h"
#include "chinese_food/scenes/wok_scene_kit.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace wok {

namespace {

// Builds the display's opening and closing as changes of height between 5 percent and full size.
// Only openScroll moves on by itself, into open, once its 0.6 seconds have played. No transition
// leads into openScroll or closeScroll, so they have to be started by state name, and the names
// must stay in step with the code that plays them.
std::shared_ptr<gb::AnimatorController> DisplayController() {
  auto closedScale = gb::Vector3{1, 0.05f, 1};
  auto open = gb::AnimationClipBuilder("openScroll", 0.6f)
                  .Scale({{0, closedScale}, {0.6f, {1, 1, 1}}})
                  .Build();
  auto close = gb::AnimationClipBuilder("closeScroll", 0.4f)
                   .Scale({{0, {1, 1, 1}}, {0.4f, closedScale}})
                   .Build();
  return gb::AnimatorControllerBuilder("DishDisplay")
      .State("closed", gb::AnimationClipBuilder("closed", 1).Loop().Scale({{0, closedScale}}))
      .State("openScroll", open)
      .State("open", gb::AnimationClipBuilder("open", 1).Loop().Scale({{0, {1, 1, 1}}}))
      .State("closeScroll", close)
      .Transition("openScroll", "open")
      .ExitTime(1)
      .Build();
}

// A piece of food drawn on a dish's plate.
struct Piece {
  // Chooses the shape: true gives a circle sprite, false a rounded box.
  bool round;
  // The position is relative to the plate picture, which is 340 by 340, so a piece has to stay
  // within about 170 of its middle to lie on the plate.
  gb::Vector2 pos, size;
  gb::Color color;
};
struct Dish {
  const char* name;
  gb::Color plate;
  std::vector<Piece> food;
};

constexpr float kCard = 460;  // width of one dish card on the strip
// Also the margin before the first card and after the last, which is why five cards need six gaps.
constexpr float kGap = 40;

// The texture has a quarter of the piece's size in each direction, and the image stretches it over
// the full rectangle: a 220 by 60 noodle strip is drawn as 55 by 15 pixels.
std::shared_ptr<gb::Sprite> PieceSprite(const Piece& p) {
  int w = static_cast<int>(p.size.x) / 4, h = static_cast<int>(p.size.y) / 4;
  return p.round ? gb::PlaceholderArt::CircleSprite(w, h, p.color)
                 : gb::PlaceholderArt::RoundedBoxSprite(w, h, 5, p.color);
}

// The order matters: entry i becomes the object Dish i+1 and sends i+1 when clicked, so moving an
// entry changes the number its card sends. BuildSelectMiniGame reads five entries, so the list
// must not get shorter without changing the loop and the strip's width.
std::vector<Dish> Dishes() {
  const gb::Color noodle{0.98f, 0.86f, 0.45f, 1}, pink{0.96f, 0.62f, 0.72f, 1},
      cookie{0.86f, 0.58f, 0.25f, 1}, dough{0.97f, 0.96f, 0.92f, 1}, roll{0.80f, 0.50f, 0.18f, 1},
      green{0.35f, 0.65f, 0.30f, 1};
  return {
      {"Noodles",
       kit::kRed,
       {{false, {0, 10}, {220, 60}, noodle},
        {false, {0, -40}, {200, 40}, noodle},
        {true, {60, 50}, {50, 50}, green}}},
      {"Sweet Dumplings",
       {0.92f, 0.92f, 0.95f, 1},
       {{true, {-60, -30}, {110, 110}, pink},
        {true, {60, -30}, {110, 110}, pink},
        {true, {0, 60}, {110, 110}, pink}}},
      {"Fortune Cookies",
       {0.92f, 0.92f, 0.95f, 1},
       {{true, {-55, 0}, {130, 90}, cookie}, {true, {60, 20}, {130, 90}, cookie}}},
      {"Dim Sum",
       {0.55f, 0.36f, 0.20f, 1},
       {{true, {-55, -50}, {100, 100}, dough},
        {true, {55, -50}, {100, 100}, dough},
        {true, {-55, 55}, {100, 100}, dough},
        {true, {55, 55}, {100, 100}, dough}}},
      {"Spring Rolls",
       {0.92f, 0.92f, 0.95f, 1},
       {{false, {0, 60}, {220, 60}, roll},
        {false, {0, -10}, {220, 60}, roll},
        {false, {0, -80}, {220, 60}, roll}}},
  };
}

// Binds press and release to two separate methods of the picker, given by name, so the picker
// learns both when an arrow goes down and when it is let go.
void Arrow(const char* name, gb::SceneObject* parent, const char* label, gb::Vector2 pos,
           gb::SceneObject* picker, const char* down, const char* up) {
  using namespace kit;
  gb::Image* img = RoundedPicture(name, parent, pos, {120, 220}, kRed);
  auto* b = img->gameObject()->AddComponent<CustomButton>();
  b->targetGraphic = img;
  b->onDown.AddPersistentListener(picker, down, {}, "ScrollMenu");
  b->onUp.AddPersistentListener(picker, up, {}, "ScrollMenu");
  gb::kit::Label("Text", img->gameObject(), {0, 0}, {120, 220}, label, 72)->color =
      gb::Color::white();
}

}  // namespace

void BuildSelectMiniGame() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* scene = cam->AddComponent<SelectMiniGameScene>();
  Frame f = CanvasFrame(cam, kCream);
  gb::kit::Label("Title", f.menus, {0, 760}, {900, 140}, "Choose a dish", 72)->color = kRed;

  gb::SceneObject* display = gb::kit::UIRect("DishDisplay", f.menus, {0, 40}, {1040, 900});
  RoundedPicture("Shelf", display, {0, 0}, {1040, 900}, kDark);
  // The animator sits on the display, so shelf, strip and arrows are scaled together, while the
  // title and the Home button stay outside under the menus and keep their size.
  auto* anim = display->AddComponent<gb::Animator>();
  anim->controller = DisplayController();
  scene->animScroll = anim;

  // The strip: a scroll view showing two cards, with the picker on it.
  gb::SceneObject* strip = gb::kit::UIRect("ScrollMenu", display, {0, 0}, {kCard * 2 + kGap, 700});
  auto* stripBg = strip->AddComponent<gb::Image>();
  stripBg->color = {0.35f, 0.18f, 0.12f, 1};
  // Cuts the cards off at the edges of the strip's picture; without it the whole row would show
  // across the screen.
  strip->AddComponent<gb::Mask>();
  auto* scroll = strip->AddComponent<gb::ScrollRect>();
  scroll->vertical = false;
  scroll->movementType = gb::ScrollRect::MovementType::Clamped;
  gb::SceneObject* content = gb::SceneObject::Create("Content", strip);
  auto* contentRt = content->AddComponent<gb::RectTransform>();
  // Anchor and pivot are both at the left middle, so position 0 shows the first card and scrolling
  // onward moves the content to negative x.
  contentRt->SetAnchors({0, 0.5f}, {0, 0.5f});
  contentRt->SetPivot({0, 0.5f});
  // 5 * 460 + 6 * 40 = 2540 wide. The strip itself shows 2 * 460 + 40 = 960, which leaves 1580 to
  // scroll before the clamped movement stops.
  contentRt->SetSizeDelta({5 * kCard + 6 * kGap, 700});
  contentRt->SetAnchoredPosition({0, 0});
  scroll->content = contentRt;
  auto* menu = strip->AddComponent<ScrollMenu>();
  menu->scrollRect = scroll;
  menu->content = contentRt;

  const std::vector<Dish> dishes = Dishes();
  auto page = std::make_shared<ScrollMenuGroup>();
  page->PlayerPrefsName = "SelectMiniGameDishes";
  for (int i = 0; i < 5; ++i) {
    gb::SceneObject* holder = gb::SceneObject::Create("Dish" + std::to_string(i + 1), content);
    auto* rt = holder->AddComponent<gb::RectTransform>();
    rt->SetAnchors({0, 0.5f}, {0, 0.5f});
    rt->SetSizeDelta({kCard, 620});
    // Centre of card i: 40 + 230 + i * 500, so 270 for the first and 2270 for the last. The last
    // card ends at 2500, one gap before the content's edge at 2540.
    rt->SetAnchoredPosition({kGap + kCard / 2 + i * (kCard + kGap), 0});
    // The card's backing lets presses through to the strip behind it, where the scroll view can
    // take them as a drag.
    RoundedPicture("Card", holder, {0, 0}, {kCard, 620}, kCream)->raycastTarget = false;
    gb::Image* img =
        gb::kit::UIRect("Image", holder, {0, 60}, {340, 340})->AddComponent<gb::Image>();
    img->sprite = gb::PlaceholderArt::CircleSprite(96, 96, dishes[i].plate);
    for (std::size_t k = 0; k < dishes[i].food.size(); ++k) {
      const Piece& piece = dishes[i].food[k];
      auto* f =
          gb::kit::UIRect("Food" + std::to_string(k), img->gameObject(), piece.pos, piece.size)
              ->AddComponent<gb::Image>();
      f->sprite = PieceSprite(piece);
      // The food lies on the plate, and the plate is the button, so the pieces must not take its
      // presses.
      f->raycastTarget = false;
    }
    // The sprite, the unlocked flag and the button image are each added once per turn of this
    // loop, so one index means the same dish in all three lists.
    page->MenuGroupSprites.push_back(img->sprite);
    page->UnlockedItems.push_back(true);
    auto* b = img->gameObject()->AddComponent<gb::Button>();
    b->targetGraphic = img;
    // The argument counts from one: the first card sends 1 and the last sends 5.
    b->onClick.AddPersistentListener(strip, "MenuButtonClick", i + 1, "ScrollMenu");
    gb::SceneObject* lock =
        RoundedPicture("Lock", holder, {0, 60}, {120, 120}, kDark)->gameObject();
    // Every dish is entered as unlocked above, so its lock picture starts hidden.
    lock->SetActive(false);
    gb::kit::Label("Name", holder, {0, -220}, {kCard, 120}, dishes[i].name, 48)->color = kDark;
    menu->btnImage.push_back(img);
  }
  menu->menus.push_back(page);
  // The arrows belong to the display and not to the strip, whose mask would cut them: centred at
  // 470 and 120 wide, they reach 530, past the strip's edge at 480.
  Arrow("ButtonPrev", display, "<", {-470, 0}, strip, "ButtonPrevDown", "ButtonPrevUp");
  Arrow("ButtonNext", display, ">", {470, 0}, strip, "ButtonNextDown", "ButtonNextUp");

  RoundedButton("ButtonHome", f.menus, {-360, -840}, {280, 150}, kRed, "Home", cam,
                "ButtonHomeClicked");
}

}  // namespace wok
