/*
 * Assembles kitchen scenes from code: a camera, a canvas with its menu manager, the scene's own
 * widgets, and last the pop-ups and overlays that must cover them. A scene calls BeginCanvas, adds
 * its content and ends with EndCanvas; phase scenes use the BeginPhaseScene and EndPhaseScene
 * pair, which wrap these two. Sibling order decides what covers what, so the order of calls
 * matters. Animator controllers are built once and shared, and they find the objects they move by
 * child name. Buttons likewise reach their handlers by method name, so renames must be made on
 * both sides.
 */
#include "kitchen/scenes/kitchen_scene_kit.h"

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/render/camera.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "kitchen/data/game_balance.h"
#include "kitchen/data/game_balance_observer.h"
#include "kitchen/data/stars_observer.h"
#include "kitchen/frame/menu.h"
#include "kitchen/frame/menu_manager.h"
#include "kitchen/frame/toast.h"
#include "kitchen/mini_games/mini_game_timer.h"
#include "launcher/kitchen/service_chef.h"

namespace kitchen::kit {

using namespace gb;
namespace {

// Draws the art at a quarter of the rect's width and height and leaves the stretching to the
// image. Fractions are cut: 900 x 70 gives 225 x 17. A side under 4 units would come out as 0.
std::shared_ptr<Sprite> Rounded(Vector2 size, Color color) {
  return PlaceholderArt::RoundedBoxSprite(static_cast<int>(size.x) / 4,
                                          static_cast<int>(size.y) / 4, 6, color);
}

std::shared_ptr<AnimatorController> PopUpController() {
  // Built on the first call and shared by all pop-ups; each one's own Animator holds its state.
  // The clips address the child "AnimationHolder", so PopUp must keep that name.
  static std::shared_ptr<AnimatorController> controller = [] {
    // The dimmer fades with the panel; a closed pop-up stays switched on (and takes taps) until
    // the shell switches it off 1.3 s after the close.
    auto closed = AnimationClipBuilder("PopUpClosed", 1)
                      .Loop()
                      .Scale({{0, {0.7f, 0.7f, 1}}}, "AnimationHolder")
                      .Alpha({{0, 0}})
                      .Build();
    // The 0.55 here, in "Shown" and at the start of "Close" matches the dimmer's alpha set in
    // PopUp; change them together or the dimmer jumps between states.
    auto open = AnimationClipBuilder("PopUpOpen", 0.25f)
                    .Scale({{0, {0.7f, 0.7f, 1}}, {0.25f, {1, 1, 1}}}, "AnimationHolder")
                    .Alpha({{0, 0}, {0.25f, 0.55f}})
                    .Build();
    auto shown = AnimationClipBuilder("PopUpShown", 1)
                     .Loop()
                     .Scale({{0, {1, 1, 1}}}, "AnimationHolder")
                     .Alpha({{0, 0.55f}})
                     .Build();
    auto close = AnimationClipBuilder("PopUpClose", 0.25f)
                     .Scale({{0, {1, 1, 1}}, {0.25f, {0, 0, 1}}}, "AnimationHolder")
                     .Alpha({{0, 0.55f}, {0.25f, 0}})
                     .Build();
    // IsOpen is a level, not a trigger, so it can flip in mid-animation. Open can go straight to
    // Close and Close straight back to Open, without waiting for the running clip; only the steps
    // into Shown and Closed go by exit time.
    return AnimatorControllerBuilder("KitchenPopUp")
        .Bool("IsOpen")
        .State("Closed", closed)
        .State("Open", open)
        .State("Shown", shown)
        .State("Close", close)
        .Transition("Closed", "Open")
        .If("IsOpen")
        .Transition("Open", "Shown")
        .ExitTime(1)
        .Transition("Shown", "Close")
        .IfNot("IsOpen")
        .Transition("Open", "Close")
        .IfNot("IsOpen")
        .Transition("Close", "Closed")
        .ExitTime(1)
        .Transition("Close", "Open")
        .If("IsOpen")
        .Build();
  }();
  return controller;
}

// The scene change's overlay: it fades in over 0.8 s of the 1.3 s the transition waits.
std::shared_ptr<AnimatorController> TransitionController() {
  static std::shared_ptr<AnimatorController> controller = [] {
    // No transition leaves "Show", so the curtain does not fade out again by itself.
    return AnimatorControllerBuilder("KitchenTransition")
        .Trigger("Show")
        .State("Hidden", AnimationClipBuilder("TransitionHidden", 1).Loop().Alpha({{0, 0}}))
        .State("Show", AnimationClipBuilder("TransitionShow", 0.8f).Alpha({{0, 0}, {0.8f, 1}}))
        .Transition("Hidden", "Show")
        .If("Show")
        .Build();
  }();
  return controller;
}

// The black fade between rounds: in and out in 0.8 s.
std::shared_ptr<AnimatorController> BlackController() {
  static std::shared_ptr<AnimatorController> controller = [] {
    // AnyState lets the trigger start the fade from any point, not just from Idle. The screen is
    // fully black at 0.4 s, the moment at which a change beneath it is hidden.
    return AnimatorControllerBuilder("KitchenBlack")
        .Trigger("Show")
        .State("Idle", AnimationClipBuilder("BlackIdle", 1).Loop().Alpha({{0, 0}}))
        .State("Show",
               AnimationClipBuilder("BlackShow", 0.8f).Alpha({{0, 0}, {0.4f, 1}, {0.8f, 0}}))
        .Transition(AnimatorControllerBuilder::AnyState, "Show")
        .If("Show")
        .Transition("Show", "Idle")
        .ExitTime(1)
        .Build();
  }();
  return controller;
}

std::shared_ptr<AnimatorController> LoadingController() {
  static std::shared_ptr<AnimatorController> controller = [] {
    // No transition joins the two states and there is no parameter, so "Arriving" has to be played
    // directly by name.
    return AnimatorControllerBuilder("KitchenLoading")
        .State("Idle")
        .State("Arriving", AnimationClipBuilder("LoadingArriving", 0.5f)
                               .Scale({{0, {0.5f, 0.5f, 1}}, {0.5f, {1, 1, 1}}}))
        .Build();
  }();
  return controller;
}

// Even-odd test: a ray from the point towards +x is inside if it crosses the outline an odd number
// of times. The star is centred on the origin with outer radius 1.
bool InStar(float x, float y) {
  // Five points, the first straight up; inner radius 0.45 of the outer.
  constexpr int kCorners = 10;
  float px[kCorners], py[kCorners];
  // Corners lie 36 degrees apart, starting at 90, with outer and inner ones alternating. Corner 0
  // is (0, 1); corner 1, at 126 degrees, is about (-0.26, 0.36).
  for (int i = 0; i < kCorners; ++i) {
    float r = i % 2 == 0 ? 1.0f : 0.45f;
    float angle = 3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / 5;
    px[i] = r * std::cos(angle);
    py[i] = r * std::sin(angle);
  }
  bool inside = false;
  // j trails i by one, so the first edge joins corner 9 to corner 0 and closes the outline. An
  // edge counts only if its ends lie on different sides of y, which also rules out level edges and
  // so a division by zero. From (0, 0) only the edge between corners 7 and 8 is crossed, near x =
  // 0.59, so the centre is inside.
  for (int i = 0, j = kCorners - 1; i < kCorners; j = i++)
    if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i])
      inside = !inside;
  return inside;
}

// A five-pointed star, smoothed by 4 x 4 samples a texel; one texture per colour.
std::shared_ptr<Sprite> StarSprite(Color color) {
  // The key is the exact colour, so even a slight difference makes another texture. Entries stay
  // until the program ends. The size is not part of the key, as all stars scale the same 64 x 64
  // picture.
  static std::map<std::tuple<float, float, float, float>, std::shared_ptr<Sprite>> made;
  auto key = std::make_tuple(color.r, color.g, color.b, color.a);
  if (auto it = made.find(key); it != made.end()) return it->second;
  constexpr int kSize = 64;
  auto texture = std::make_shared<Texture2D>(kSize, kSize, TextureFormat::RGBA32, false);
  texture->wrapMode = TextureWrapMode::Clamp;
  texture->filterMode = FilterMode::Bilinear;
  std::vector<Color32> texels(kSize * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          // Sample centres map to -1..1 across the texture: x = 0, sx = 0 gives 0.125 / 64 * 2 -
          // 1, about -0.996.
          float u = (x + (sx + 0.5f) / 4) / kSize * 2 - 1;
          float v = (y + (sy + 0.5f) / 4) / kSize * 2 - 1;
          // The factor 1.05 leaves a margin around the star. The offset shifts it towards negative
          // v, because it reaches 1 above its centre but only about 0.81 below; the top point ends
          // up at v = 0.95 / 1.05, about 0.905.
          hits += InStar(u * 1.05f, v * 1.05f + 0.05f) ? 1 : 0;
        }
      Color32 c = color;
      // Alpha is scaled by coverage, multiplying before the integer division: 8 hits of 16 turn
      // 255 into 127. Red, green and blue stay the same even in empty texels, so bilinear
      // filtering brings no foreign colour into the edge.
      c.a = static_cast<uint8_t>(c.a * hits / 16);
      texels[static_cast<std::size_t>(y * kSize + x)] = c;
    }
  texture->SetPixels32(texels);
  texture->Apply();
  return made[key] = PlaceholderArt::SpriteOf(texture);
}

}  // namespace

SceneObject* Camera() {
  SceneObject* camera = gb::kit::MainCamera();
  // In this namespace Camera, Button and Text name the functions of this kit, so the engine's
  // types need the gb:: prefix.
  camera->GetComponent<gb::Camera>()->backgroundColor = kCream;
  camera->AddComponent<launcher::Service_chef>();
  return camera;
}

Frame BeginCanvas(Color background, bool cameraCanvas) {
  Frame f;
  f.canvas = gb::kit::ScreenCanvas("Canvas");
  f.canvas->AddComponent<CanvasScaler>();
  if (cameraCanvas) {
    auto* canvas = f.canvas->GetComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->planeDistance = 100;
    // The camera is looked up by name, so Camera() has to run before a camera canvas is begun. If
    // none is found, worldCamera stays unset.
    if (SceneObject* camera = SceneObject::Find("Main Camera"))
      canvas->worldCamera = Ref<gb::Camera>(camera->GetComponent<gb::Camera>());
  }
  f.menus = f.canvas->AddComponent<MenuManager>();
  // Created as the canvas's first child, so whatever is added later is drawn over it.
  auto* bg = gb::kit::StretchedRect("Background", f.canvas)->AddComponent<Image>();
  bg->color = background;
  bg->raycastTarget = false;
  return f;
}

SceneObject* PopUp(const std::string& name, SceneObject* parent, const std::string& title,
                   Vector2 size, SceneObject*& body) {
  SceneObject* p = gb::kit::StretchedRect(name, parent);
  p->AddComponent<Image>()->color = {0, 0, 0, 0.55f};
  p->AddComponent<Animator>()->controller = PopUpController();
  p->AddComponent<Menu>();
  SceneObject* holder = gb::kit::UIRect("AnimationHolder", p, {0, 0}, size);
  body = Panel("Body", holder, {0, 0}, size, kCream)->gameObject();
  // Placed from the panel's top edge: for a size of 900 x 800 the header is centred at y = 310 and
  // is 820 wide, which leaves 30 units above it.
  SceneObject* header =
      gb::kit::UIRect("HeaderHolder", body, {0, size.y / 2 - 90}, {size.x - 80, 120});
  Text("TextHeader", header, {0, 0}, {size.x - 80, 120}, title, 60)->color = kOrange;
  // Switched off here, so whoever opens the pop-up must activate it as well as set IsOpen.
  p->SetActive(false);
  return p;
}

// Call this after the scene's own content. Later siblings cover earlier ones, so the order here is
// pop-ups, loading, transition, black fade.
void EndCanvas(const Frame& f) {
  SceneObject* popUps = gb::kit::StretchedRect("PopUps", f.canvas);
  SceneObject* body = nullptr;
  SceneObject* message = PopUp("PopUpMessage", popUps, "", {900, 800}, body);
  SceneObject* content = gb::kit::UIRect("ContentHolder", body, {0, 20}, {800, 360});
  SceneObject* textBg = Panel("TextBG", content, {0, 0}, {800, 360}, {1, 1, 1, 1})->gameObject();
  Text("TextHeader", textBg, {0, 0}, {760, 340}, "", 48);
  SceneObject* buttons = gb::kit::UIRect("ButtonsHolder", body, {0, -300}, {800, 150});
  // The pop-up to close travels as the argument, so one handler serves all of them.
  Button("ButtonOk", buttons, {0, 0}, {320, 140}, kGreen, "OK", f.canvas, "ClosePopUpMenu",
         Ref<SceneObject>(message));

  // This call overwrites body, so the message's content must be complete by now.
  SceneObject* dialog = PopUp("PopUpDialog", popUps, "", {900, 800}, body);
  content = gb::kit::UIRect("ContentHolder", body, {0, 20}, {800, 360});
  textBg = Panel("TextBG", content, {0, 0}, {800, 360}, {1, 1, 1, 1})->gameObject();
  Text("TextHeader", textBg, {0, 0}, {760, 340}, "", 48);
  buttons = gb::kit::UIRect("ButtonsHolder", body, {0, -300}, {800, 150});
  // Yes and No have the same binding here, which only closes the dialog; the answer itself needs a
  // listener of its own.
  Button("ButtonYes", buttons, {-200, 0}, {320, 140}, kGreen, "是", f.canvas, "ClosePopUpMenu",
         Ref<SceneObject>(dialog));
  Button("ButtonNo", buttons, {200, 0}, {320, 140}, kRed, "否", f.canvas, "ClosePopUpMenu",
         Ref<SceneObject>(dialog));

  SceneObject* loading = gb::kit::StretchedRect("LoadingMenu", f.canvas);
  loading->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
  SceneObject* holder = gb::kit::UIRect("AnimationHolder", loading, {0, 0}, {600, 200});
  // The animator sits on the holder, so its scale clip moves the text and leaves the full-screen
  // dimmer alone.
  holder->AddComponent<Animator>()->controller = LoadingController();
  Text("Text", holder, {0, 0}, {600, 200}, "...", 80)->color = {1, 1, 1, 1};
  loading->SetActive(false);

  SceneObject* transition = gb::kit::StretchedRect("Transition", f.canvas);
  auto* curtain = transition->AddComponent<Image>();
  curtain->color = kOrange;
  transition->AddComponent<Animator>()->controller = TransitionController();
  gb::kit::Label("Text", transition, {0, 0}, {900, 200}, "Kitchen", 96)->color = {1, 1, 1, 1};
  transition->SetActive(false);

  // Unlike the other overlays this one stays active and lies on top of everything. It must
  // therefore start transparent and take no raycasts, or it would hide the scene and swallow its
  // taps.
  SceneObject* black = gb::kit::StretchedRect("TransitionBlack", f.canvas);
  auto* shade = black->AddComponent<Image>();
  shade->color = {0, 0, 0, 0};
  shade->raycastTarget = false;
  black->AddComponent<Animator>()->controller = BlackController();
}

Frame BeginPhaseScene(const std::string& title, Color background) {
  // Must come first: BeginCanvas looks this camera up.
  Camera();
  Frame f = BeginCanvas(background);
  Text("GameTitle", f.canvas, {0, 860}, {900, 120}, title, 64)->color = kOrange;
  return f;
}

void EndPhaseScene(const Frame& f, const std::string& helpPopUp, const std::string& helpText,
                   bool countdownBar) {
  if (countdownBar) {
    SceneObject* bar = gb::kit::UIRect("CountdownBar", f.canvas, {0, 740}, {900, 70});
    Panel("Frame", bar, {0, 0}, {900, 70}, kInk);
    // White art tinted by the image's colour. At 880 x 50 inside a 900 x 70 frame it leaves a
    // border of 10 units; filled from the left, a half-full bar covers the left 440 units.
    Image* fill = gb::kit::Picture("Fill", bar, {0, 0}, {880, 50}, {0, 1, 0, 1},
                                   PlaceholderArt::SolidSprite(8, 8, {1, 1, 1, 1}));
    fill->raycastTarget = false;
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillOrigin = Image::Left;
    bar->AddComponent<MiniGameTimer>()->progress = Ref<Image>(fill);
  }

  SceneObject* toast = gb::kit::UIRect("Toast", f.canvas, {0, 480}, {640, 200});
  toast->AddComponent<Toast>();
  SceneObject* bg = Panel("ToastBg", toast, {0, 0}, {640, 200}, {1, 1, 1, 0.92f})->gameObject();
  // The name identifies the badge object, while the text is what the player sees and can change
  // freely.
  const struct {
    const char* name;
    const char* text;
    Color color;
  } badges[] = {{"Failed", "失败!", kRed},
                {"OK", "还行", kGrey},
                {"Good", "不错!", kBlue},
                {"Great", "很棒!", kGreen},
                {"Perfect", "完美!", kOrange}};
  // All badges share one spot and start off. Showing one takes two switches, ToastBg and the
  // badge, and the previous badge must be off or the two overlap.
  for (const auto& b : badges) {
    gb::Text* t = Text(b.name, bg, {0, 0}, {620, 190}, b.text, 110);
    t->color = b.color;
    t->gameObject()->SetActive(false);
  }
  bg->SetActive(false);

  SceneObject* body = nullptr;
  // Sits directly under the canvas, not under "PopUps", and is made before EndCanvas, so the
  // shell's pop-ups and overlays cover it.
  SceneObject* help = PopUp(helpPopUp, f.canvas, "怎么玩", {900, 900}, body);
  Text("TextHelp", body, {0, 40}, {800, 400}, helpText, 52);
  Button("ButtonExit", body, {0, -320}, {360, 140}, kGreen, "开始", f.canvas, "ClosePopUpMenu",
         Ref<SceneObject>(help));
  EndCanvas(f);
}

SceneObject* TopUI(const Frame& f, bool wallet) {
  // Children are placed from the bar's centre, so x runs from -540 to 540. The back button spans
  // -515 to -345, the coins -30 to 270 and the stars 290 to 510.
  SceneObject* top = gb::kit::UIRect("TopUI", f.canvas, {0, 860}, {1080, 200});
  // No target is given, so the button only plays its click sound until the scene adds its own
  // action.
  gb::Button* back =
      Button("BackButton", top, {-430, 0}, {170, 150}, kBlue, "<", nullptr, "", {}, 72);
  ClickSound(back, f);
  if (wallet) {
    // A root object of its own, so hiding the bar does not switch the balance off.
    SceneObject::Create("GameBalance")->AddComponent<GameBalance>();
    Panel("CoinsBg", top, {120, 0}, {300, 120}, {1, 1, 1, 0.85f});
    gb::kit::Picture("CoinIcon", top, {10, 0}, {80, 80}, {1, 1, 1, 1},
                     PlaceholderArt::CircleSprite(32, 32, kGold));
    gb::Text* coins = Text("Coins", top, {160, 0}, {200, 100}, "0", 56);
    coins->gameObject()->AddComponent<GameBalanceObserver>();
    Panel("StarsBg", top, {400, 0}, {220, 120}, {1, 1, 1, 0.85f});
    Star("StarIcon", top, {340, 0}, 80, kGold);
    gb::Text* stars = Text("Stars", top, {430, 0}, {140, 100}, "0", 56);
    stars->gameObject()->AddComponent<StarsObserver>();
  }
  return top;
}

gb::Button* Button(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size,
                   Color color, const std::string& caption, SceneObject* target,
                   const std::string& method, MethodArg arg, int fontSize) {
  // The colour is drawn into the sprite and the image tint stays white; tinting with the same
  // colour as well would darken it.
  gb::Button* b = gb::kit::MakeButton(name, parent, pos, size, {1, 1, 1, 1}, target, method,
                                      std::move(arg), Rounded(size, color));
  if (!caption.empty())
    gb::kit::Label("Caption", b->gameObject(), {0, 0}, size, caption, fontSize)->color = {1, 1, 1,
                                                                                          1};
  return b;
}

Image* Panel(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size, Color color) {
  Image* image = gb::kit::Picture(name, parent, pos, size, {1, 1, 1, 1}, Rounded(size, color));
  // Panels let taps through, so one laid over a button does not block it.
  image->raycastTarget = false;
  return image;
}

gb::Text* Text(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size,
               const std::string& text, int fontSize) {
  gb::Text* label = gb::kit::Label(name, parent, pos, size, text, fontSize);
  // Only the starting colour: callers such as the badges replace it through the returned label.
  label->color = kInk;
  return label;
}

Image* Star(const std::string& name, SceneObject* parent, Vector2 pos, float size, Color color) {
  Image* image = gb::kit::Picture(name, parent, pos, {size, size}, {1, 1, 1, 1}, StarSprite(color));
  image->raycastTarget = false;
  return image;
}

void ClickSound(gb::Button* button, const Frame& f) {
  // A null button is skipped, but the frame must come from BeginCanvas, since its menus pointer is
  // used unchecked. The listener is added beside those the button already has.
  if (button) button->onClick.AddPersistentListener(f.menus, "Play_ButtonClick");
}

}  // namespace kitchen::kit
