/*
 * Builds the parts that pizza scenes are put together from: cached placeholder sprites, panels and
 * buttons, pop-ups, a progress bar, the transition cover and shared animator controllers.
 * SceneShell has to run before StepFrame, which hangs its objects on the canvas held in the
 * returned Shell. The sprite makers pass a key and a drawing function to Cached, so equal requests
 * share one sprite. Menu clips find their target by object name, so "AnimationHolder" must read
 * the same in MenuController and PopUp.
 */
#include "pizza/scenes/pizza_scene_kit.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "launcher/pizza/service_crust.h"
#include "pizza/frame/animator_controller.h"
#include "pizza/frame/home_btn.h"
#include "pizza/frame/menu_manager_oven.h"
#include "pizza/frame/menu_oven.h"
#include "pizza/steps/order_book.h"

namespace pizza::kit {

using namespace gb;

namespace {

// A white 24 by 24 circle gives "circle/24.000000/24.000000/255,255,255,255". The colour goes
// through Color32 first, so two colours that end up with the same bytes share a key and therefore
// a sprite.
std::string Key(const char* kind, std::initializer_list<float> numbers, Color color) {
  std::string key = kind;
  for (float n : numbers) key += "/" + std::to_string(n);
  const Color32 c = color;
  return key + "/" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) +
         "," + std::to_string(c.a);
}

// Calls `make` only when the key is new. A hit ignores `make` altogether, so whatever changes the
// picture must be part of the key. The sprite is shared: changing it in place changes it for
// everyone who holds it.
std::shared_ptr<Sprite> Cached(const std::string& key,
                               const std::function<std::shared_ptr<Sprite>()>& make) {
  static Static<std::map<std::string, std::shared_ptr<Sprite>>> cache;
  auto& sprites = cache.get();
  auto it = sprites.find(key);
  if (it != sprites.end()) return it->second;
  return sprites[key] = make();
}

}  // namespace

std::shared_ptr<Sprite> RoundedBoxSprite(int width, int height, float radius, Color color) {
  return Cached(Key("box", {float(width), float(height), radius}, color),
                [=] { return PlaceholderArt::RoundedBoxSprite(width, height, radius, color); });
}

std::shared_ptr<Sprite> CircleSprite(int width, int height, Color color) {
  return Cached(Key("circle", {float(width), float(height)}, color),
                [=] { return PlaceholderArt::CircleSprite(width, height, color); });
}

std::shared_ptr<Sprite> SolidSprite(int width, int height, Color color) {
  return Cached(Key("solid", {float(width), float(height)}, color),
                [=] { return PlaceholderArt::SolidSprite(width, height, color); });
}

std::shared_ptr<Sprite> RingSprite(int width, int height, float thickness, Color color) {
  return Cached(Key("ring", {float(width), float(height), thickness}, color), [=] {
    return PlaceholderArt::SpriteOf(PlaceholderArt::Ring(width, height, thickness, color));
  });
}

// The box is drawn at a quarter of the panel's size, so a 900 by 900 panel uses a 225 by 225
// picture, and the radius of 8 counts in that smaller picture. The colour is in the sprite and the
// image tint stays white, since a coloured tint would be applied on top of it.
Image* Panel(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size, Color color) {
  return gb::kit::Picture(
      name, parent, pos, size, Color::white(),
      RoundedBoxSprite(static_cast<int>(size.x) / 4, static_cast<int>(size.y) / 4, 8, color));
}

// Draws its face as Panel does. Where the handler sits on the button itself, callers pass a null
// target and an empty method and add the listener afterwards, because that component can't exist
// before the button does.
Button* RoundButton(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size,
                    Color color, const std::string& caption, SceneObject* target,
                    const std::string& method, MethodArg arg) {
  Button* b = gb::kit::MakeButton(
      name, parent, pos, size, Color::white(), target, method, std::move(arg),
      RoundedBoxSprite(static_cast<int>(size.x) / 4, static_cast<int>(size.y) / 4, 8, color));
  if (!caption.empty())
    gb::kit::Label("Caption", b->gameObject(), {0, 0}, size, caption, 48)->color = Color::white();
  return b;
}

SceneObject* Marker(const std::string& name, SceneObject* parent, Vector2 pos) {
  return gb::kit::UIRect(name, parent, pos, {10, 10});
}

void TriggerBox(SceneObject* o, Vector2 size, bool isTrigger) {
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = size;
  box->isTrigger = isTrigger;
}

// A Slider used for display only: it isn't interactable and neither image takes raycasts. The dark
// panel is the track, and the slider drives the "Fill" rectangle nested in it.
Slider* ProgressBar(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size,
                    Color fill) {
  Image* back = Panel(name, parent, pos, size, kDark);
  back->raycastTarget = false;
  auto* slider = back->gameObject()->AddComponent<Slider>();
  slider->interactable = false;
  SceneObject* area = gb::kit::StretchedRect("FillArea", back->gameObject());
  // Insets the fill by 12 units on each side: a 600 by 80 bar leaves 576 by 56 for it, and the
  // dark panel shows as a frame.
  area->GetComponent<RectTransform>()->SetOffsetMin({12, 12});
  area->GetComponent<RectTransform>()->SetOffsetMax({-12, -12});
  auto* image = gb::kit::StretchedRect("Fill", area)->AddComponent<Image>();
  image->color = fill;
  image->raycastTarget = false;
  slider->fillRect = image->GetComponent<RectTransform>();
  slider->SetValueWithoutNotify(0);
  return slider;
}

// Built on the first call and shared by the pop-ups. IsOpen leads from Closed to Open, then back
// and forth between Open and Close. No transition returns to Closed, which has no clip and serves
// only before the first opening.
std::shared_ptr<AnimatorController> MenuController() {
  static std::shared_ptr<AnimatorController> controller = [] {
    // The clip scales the child "AnimationHolder", not the object with the Animator, so a pop-up's
    // dim sheet keeps its full size while the body grows from 0.6 to 1.
    auto open = AnimationClipBuilder("MenuOpen", 0.3f)
                    .Scale({{0, {0.6f, 0.6f, 1}}, {0.3f, {1, 1, 1}}}, "AnimationHolder")
                    .Build();
    auto close = AnimationClipBuilder("MenuClose", 0.3f)
                     .Scale({{0, {1, 1, 1}}, {0.3f, {0.6f, 0.6f, 1}}}, "AnimationHolder")
                     .Build();
    return AnimatorControllerBuilder("Menu_oven")
        .Bool("IsOpen")
        .State("Closed")
        .State("Open", open)
        .State("Close", close)
        .Transition("Closed", "Open")
        .If("IsOpen")
        .Transition("Open", "Close")
        .IfNot("IsOpen")
        .Transition("Close", "Open")
        .If("IsOpen")
        .Build();
  }();
  return controller;
}

namespace {

// Off screen above while the scene shows; "TransitionShow" covers the screen in 0.5 s and ends
// in GoNextScene, "TransitionHide" uncovers it in 0.5 s.
std::shared_ptr<AnimatorController> OverlayController() {
  static std::shared_ptr<AnimatorController> controller = [] {
    const float up = 2400;
    auto idle = AnimationClipBuilder("Uncovered", 1).Loop().Position({{0, {0, up, 0}}}).Build();
    // The event shares its time with the last key, so GoNextScene fires once the cover has reached
    // y 0 and hides the scene.
    auto show = AnimationClipBuilder("TransitionShow", 0.5f)
                    .Position({{0, {0, up, 0}}, {0.5f, {0, 0, 0}}})
                    .Event(0.5f, "GoNextScene")
                    .Build();
    auto hide = AnimationClipBuilder("TransitionHide", 0.5f)
                    .Position({{0, {0, 0, 0}}, {0.5f, {0, up, 0}}})
                    .Build();
    // No transitions link these states, so code has to play them by name.
    return AnimatorControllerBuilder("TransitionOverlay")
        .State("Uncovered", idle)
        .State("TransitionShow", show)
        .State("TransitionHide", hide)
        .Build();
  }();
  return controller;
}

// The cover gets a root canvas of its own, with sorting order 30 to draw above the scene's
// "Canvas". The Animator sits on the holder and its clips name no child, so title and dots move
// with the cover. The shell receives the holder, not the root.
void Overlay(Shell& shell) {
  SceneObject* root = SceneObject::Create("TransitionScreenHolder");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>()->sortingOrder = 30;
  root->AddComponent<CanvasScaler>();
  SceneObject* holder = gb::kit::StretchedRect("AnimationHolder", root);
  auto* cover = holder->AddComponent<Image>();
  cover->color = kTomato;
  gb::kit::Label("Title", holder, {0, 80}, {1000, 220}, "Pizza", 120)->color = kCream;
  gb::kit::Picture("Dot1", holder, {-200, -200}, {90, 90}, Color::white(),
                   CircleSprite(32, 32, kCheese));
  gb::kit::Picture("Dot2", holder, {0, -200}, {90, 90}, Color::white(),
                   CircleSprite(32, 32, kBasil));
  gb::kit::Picture("Dot3", holder, {200, -200}, {90, 90}, Color::white(),
                   CircleSprite(32, 32, kCream));
  holder->AddComponent<Animator>()->controller = OverlayController();
  holder->AddComponent<animatorController>();
  shell.overlay = holder;
}

}  // namespace

// The dim sheet carries the Animator and Menu_oven, while the visible body sits in the child that
// the clips scale. The caller's `body` pointer is overwritten; content is added under it after the
// call.
SceneObject* PopUp(const std::string& name, SceneObject* popUps, const std::string& title,
                   SceneObject*& body) {
  SceneObject* p = gb::kit::StretchedRect(name, popUps);
  p->AddComponent<Image>()->color = {0, 0, 0, 0.55f};
  p->AddComponent<Animator>()->controller = MenuController();
  p->AddComponent<Menu_oven>();
  SceneObject* holder = gb::kit::UIRect("AnimationHolder", p, {0, 0}, {900, 900});
  body = Panel("Body", holder, {0, 0}, {900, 900}, kCream)->gameObject();
  SceneObject* header = gb::kit::UIRect("HeaderHolder", body, {0, 330}, {800, 140});
  gb::kit::Label("TextHeader", header, {0, 0}, {800, 140}, title, 64)->color = kTomato;
  p->SetActive(false);
  return p;
}

// The camera is made before the canvas, which needs it as worldCamera. Overlay fills the last
// field of the shell, so it must run before the return.
Shell SceneShell(Color background) {
  Shell shell;
  shell.camera = gb::kit::MainCamera();
  auto* camera = shell.camera->GetComponent<Camera>();
  camera->backgroundColor = background;
  shell.camera->AddComponent<launcher::Service_crust>();

  shell.canvas = SceneObject::Create("Canvas");
  shell.canvas->AddComponent<RectTransform>();
  auto* canvas = shell.canvas->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  canvas->planeDistance = 10;
  shell.canvas->AddComponent<CanvasScaler>();
  shell.menus = shell.canvas->AddComponent<MenuManager_oven>();
  auto* bg = gb::kit::StretchedRect("Background", shell.canvas)->AddComponent<Image>();
  bg->color = background;
  bg->raycastTarget = false;

  shell.popUps = gb::kit::StretchedRect("PopUps", shell.canvas);
  SceneObject* body = nullptr;
  SceneObject* message = PopUp("PopUpMessage", shell.popUps, "", body);
  SceneObject* content = gb::kit::UIRect("ContentHolder", body, {0, 0}, {800, 400});
  SceneObject* textBg = Panel("TextBG", content, {0, 0}, {800, 400}, kCheese)->gameObject();
  gb::kit::Label("TextMessage", textBg, {0, 0}, {760, 380}, "", 44)->color = kDark;
  // The canvas is the target because MenuManager_oven sits on it; the argument is the pop-up to
  // close.
  RoundButton("ButtonOk", body, {0, -330}, {320, 150}, kTomato, "OK", shell.canvas,
              "ClosePopUpMenu", Ref<SceneObject>(message));

  // From here `body` points into the home pop-up, so content for the message pop-up has to be
  // added above.
  SceneObject* home = PopUp("PopUpBackToHome", shell.popUps, "回到主页?", body);
  Button* yes =
      RoundButton("ButtonYes", body, {-200, -250}, {320, 150}, kTomato, "是", nullptr, "");
  auto* homeBtn = yes->gameObject()->AddComponent<HomeBtn>();
  yes->onClick.AddPersistentListener(homeBtn, "GoToMainScene");
  RoundButton("ButtonNo", body, {200, -250}, {320, 150}, kDark, "否", shell.canvas,
              "ClosePopUpMenu", Ref<SceneObject>(home));

  Overlay(shell);
  return shell;
}

// The order card's whole face is a button that hides it, and the separate "OrderCard" button shows
// it again; both call the same OrderBook.
void StepFrame(const Shell& shell) {
  Button* home =
      RoundButton("HomeButton", shell.canvas, {-420, 840}, {160, 160}, kBasil, "主页", nullptr, "");
  auto* homeBtn = home->gameObject()->AddComponent<HomeBtn>();
  home->onClick.AddPersistentListener(homeBtn, "GoToMainScene");

  Marker("OrderCardPoint", shell.canvas, {0, 300});
  Image* card = Panel("OrderBook", shell.canvas, {0, 300}, {760, 560}, kCream);
  gb::kit::Label("Text", card->gameObject(), {0, 0}, {700, 500}, "", 40)->color = kDark;
  auto* book = card->gameObject()->AddComponent<OrderBook>();
  // Looks the marker up by name, so it must already exist and its name should be unique in the
  // scene.
  book->point = SceneObject::Find("OrderCardPoint");
  auto* cardButton = card->gameObject()->AddComponent<Button>();
  cardButton->onClick.AddPersistentListener(book, "Hide");
  card->gameObject()->SetActive(false);
  Button* open =
      RoundButton("OrderCard", shell.canvas, {420, 840}, {160, 160}, kCheese, "订单", nullptr, "");
  open->onClick.AddPersistentListener(book, "Show");
}

// Corners are fractions of the 48 by 64 picture, with the fingertip at y 1 between x 0.42 and 0.6.
// Nothing about the picture varies, so a fixed key is enough.
std::shared_ptr<Sprite> HandSprite() {
  return Cached("hand", [] {
    return PlaceholderArt::PolygonSprite(48, 64,
                                         {{0.3f, 0},
                                          {0.8f, 0},
                                          {0.9f, 0.55f},
                                          {0.65f, 0.55f},
                                          {0.6f, 1},
                                          {0.42f, 1},
                                          {0.4f, 0.45f},
                                          {0.2f, 0.55f},
                                          {0.15f, 0.4f}},
                                         Color(1, 0.85f, 0.7f, 1));
  });
}

namespace {
// Gives the outline in fractions of the picture, so one list fits any sprite size. A name that
// matches none of the three tests, "圆形" included, ends in the circle branch, so a misspelt name
// yields a circle and no error.
std::vector<Vector2> ShapeCorners(const std::string& shapeName) {
  std::vector<Vector2> corners;
  if (shapeName == "星形") {
    // Ten corners 36 degrees apart alternate between radius 0.5 and 0.22, starting straight up.
    // Corner 0 lands at (0.5, 1) and corner 1, at 126 degrees, at about (0.37, 0.68).
    for (int i = 0; i < 10; ++i) {
      const float a = Mathf::PI / 2 + i * Mathf::PI / 5;
      const float r = i % 2 == 0 ? 0.5f : 0.22f;
      corners.push_back({0.5f + r * Mathf::Cos(a), 0.5f + r * Mathf::Sin(a)});
    }
  } else if (shapeName == "心形") {
    for (int i = 0; i < 48; ++i) {
      // `t` goes once round the heart curve in 48 steps. x spans -16 to 16, so dividing by 34
      // keeps it between about 0.03 and 0.97. At step 0, y is 13 - 5 - 2 - 1 = 5, which puts the
      // notch at about (0.5, 0.6).
      const float t = i * 2 * Mathf::PI / 48;
      const float x = 16 * std::pow(Mathf::Sin(t), 3.0f);
      const float y =
          13 * Mathf::Cos(t) - 5 * Mathf::Cos(2 * t) - 2 * Mathf::Cos(3 * t) - Mathf::Cos(4 * t);
      corners.push_back({0.5f + x / 34, 0.45f + y / 34});
    }
  } else if (shapeName == "菱形") {
    corners = {{0.5f, 0}, {0.95f, 0.5f}, {0.5f, 1}, {0.05f, 0.5f}};
  } else {
    for (int i = 0; i < 48; ++i) {
      const float t = i * 2 * Mathf::PI / 48;
      corners.push_back({0.5f + 0.48f * Mathf::Cos(t), 0.5f + 0.48f * Mathf::Sin(t)});
    }
  }
  return corners;
}
}  // namespace

// The shape name is part of the key because size and colour alone would mix up the shapes.
// Capturing by reference works since Cached runs the maker before it returns.
std::shared_ptr<Sprite> ShapeSprite(const std::string& shapeName, int size, Color color) {
  return Cached(Key(("shape " + shapeName).c_str(), {float(size)}, color), [&] {
    auto sprite = PlaceholderArt::PolygonSprite(size, size, ShapeCorners(shapeName), color);
    sprite->name = shapeName;
    return sprite;
  });
}

// The two dips to 0.8, at 0.4 s and 1.2 s, are the taps. startCourAgain fires on the last key,
// when the hand is back at full size. With no transitions, "action" has to be played by name.
std::shared_ptr<AnimatorController> TapHintController() {
  static Static<std::shared_ptr<AnimatorController>> controller;
  if (!controller.get()) {
    auto df = AnimationClipBuilder("df", 1).Loop().Build();
    auto action = AnimationClipBuilder("action", 1.5f)
                      .Scale({{0, {1, 1, 1}},
                              {0.4f, {0.8f, 0.8f, 1}},
                              {0.8f, {1, 1, 1}},
                              {1.2f, {0.8f, 0.8f, 1}},
                              {1.5f, {1, 1, 1}}})
                      .Event(1.5f, "startCourAgain")
                      .Build();
    controller =
        AnimatorControllerBuilder("TapHint").State("df", df).State("action", action).Build();
  }
  return controller.get();
}

// The three nested images ignore raycasts, so touches reach what lies beneath. "Mask" and "Sauce"
// stretch with their parents, so `size` sets all three. No sprite or texture is assigned here;
// that is left to the caller.
Image* ShapeGroup(const std::string& shapeName, SceneObject* parent, Vector2 pos, Vector2 size) {
  Image* shape = gb::kit::Picture(shapeName, parent, pos, size, Color::white());
  shape->raycastTarget = false;
  Image* mask = gb::kit::StretchedRect("Mask", shape->gameObject())->AddComponent<Image>();
  mask->raycastTarget = false;
  mask->color = Color(1, 1, 1, 0.6f);
  auto* sauce = gb::kit::StretchedRect("Sauce", mask->gameObject())->AddComponent<RawImage>();
  sauce->raycastTarget = false;
  shape->gameObject()->SetActive(false);
  return shape;
}

}  // namespace pizza::kit
