/*
 * Builds the parts the game's scenes share: the camera, pictures and buttons, the canvas with its
 * pop-ups, the digit pictures and the objects kept between scenes. CanvasFrame returns what it
 * made in a Frame, and the scene builder then adds its own content under the menus. Pop-ups and
 * the curtain run on animator controllers that are built on first use and shared afterwards.
 * Buttons, triggers and clip events are tied to components by name, so those strings must match
 * the methods and the code that use them.
 */
#include "chinese_food/scenes/wok_scene_kit.h"

#include "chinese_food/frame/animation_events_wok.h"
#include "chinese_food/frame/block_clicks_wok.h"
#include "chinese_food/frame/escape_button_manager.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/frame/level_transition_wok.h"
#include "chinese_food/frame/menu_manager_wok.h"
#include "chinese_food/frame/menu_wok.h"
#include "chinese_food/frame/shop.h"
#include "chinese_food/frame/watch_video_pop_up.h"
#include "chinese_food/scenes/sound_manager_object.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/render/camera.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "launcher/chinese_food/ads_manager_wok.h"
#include "launcher/chinese_food/service_wok.h"

namespace wok::kit {

// Calls such as CallVideo go to the Service_wok on the main camera's object. Pass false only for a
// scene that needs no host, such as the transition screen.
gb::SceneObject* MainCamera(bool withBridge) {
  gb::SceneObject* cam = gb::kit::MainCamera();
  cam->GetComponent<gb::Camera>()->backgroundColor = kCream;
  if (withBridge) cam->AddComponent<launcher::Service_wok>();
  return cam;
}

// The colour is drawn into the sprite and the image's own tint stays white, so the two do not mix.
// The sprite has a quarter of the size in whole pixels: 520 by 200 becomes 130 by 50, and 90
// becomes 22. A side below 4 would come out as zero pixels.
gb::Image* RoundedPicture(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                          gb::Vector2 size, gb::Color color) {
  return gb::kit::Picture(
      name, parent, pos, size, gb::Color::white(),
      gb::PlaceholderArt::RoundedBoxSprite(static_cast<int>(size.x) / 4,
                                           static_cast<int>(size.y) / 4, 6, color));
}

gb::Button* RoundedButton(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                          gb::Vector2 size, gb::Color color, const std::string& caption,
                          gb::SceneObject* target, const std::string& method, gb::MethodArg arg) {
  gb::Button* b = gb::kit::MakeButton(
      name, parent, pos, size, gb::Color::white(), target, method, std::move(arg),
      gb::PlaceholderArt::RoundedBoxSprite(static_cast<int>(size.x) / 4,
                                           static_cast<int>(size.y) / 4, 6, color));
  // An empty caption adds no Text child, which leaves the face free for pictures, as on the home
  // screen's sound button.
  if (!caption.empty())
    gb::kit::Label("Text", b->gameObject(), {0, 0}, size, caption, 44)->color = gb::Color::white();
  return b;
}

std::shared_ptr<gb::AnimatorController> PopUpController() {
  static std::shared_ptr<gb::AnimatorController> controller = [] {
    auto open = gb::AnimationClipBuilder("PopUpOpen", 0.3f)
                    .Scale({{0, {0.6f, 0.6f, 1}}, {0.3f, {1, 1, 1}}}, "AnimationHolder")
                    .Event(0.3f, "MenuOpened")
                    .Build();
    auto shown = gb::AnimationClipBuilder("PopUpShown", 1).Loop().Build();
    auto close = gb::AnimationClipBuilder("PopUpClose", 0.3f)
                     .Scale({{0, {1, 1, 1}}, {0.3f, {0.6f, 0.6f, 1}}}, "AnimationHolder")
                     .Event(0.3f, "MenuClosed")
                     .Build();
    // Both triggers work from any state, so a pop-up can be closed while it is still opening.
    // Without CanTransitionToSelf(false) a repeated trigger would restart the clip that is already
    // playing.
    return gb::AnimatorControllerBuilder("PopUp")
        .Trigger("tOpen")
        .Trigger("tClose")
        .State("Idle")
        .State("Open", open)
        .State("Shown", shown)
        .State("Close", close)
        .Transition(gb::AnimatorControllerBuilder::AnyState, "Open")
        .If("tOpen")
        .CanTransitionToSelf(false)
        .Transition(gb::AnimatorControllerBuilder::AnyState, "Close")
        .If("tClose")
        .CanTransitionToSelf(false)
        .Transition("Open", "Shown")
        .ExitTime(1)
        .Build();
  }();
  return controller;
}

// The flag bClose drives the curtain: true slides it down, false lets it up again. Closing can
// only leave by playing to its end, so the curtain covers the whole screen even if bClose is
// cleared halfway.
std::shared_ptr<gb::AnimatorController> CurtainController() {
  static std::shared_ptr<gb::AnimatorController> controller = [] {
    // Off screen above while open; it slides down over the screen in 0.8 s, well inside the
    // 1.2 s the scene change waits.
    const float up = 2400;
    auto open =
        gb::AnimationClipBuilder("CurtainOpen", 1).Loop().Position({{0, {0, up, 0}}}).Build();
    auto closing = gb::AnimationClipBuilder("CurtainClosing", 0.8f)
                       .Position({{0, {0, up, 0}}, {0.8f, {0, 0, 0}}})
                       .Event(0, "AnimEventHideSceneAnimStarted")
                       .Build();
    auto closed =
        gb::AnimationClipBuilder("CurtainClosed", 1).Loop().Position({{0, {0, 0, 0}}}).Build();
    auto opening = gb::AnimationClipBuilder("CurtainOpening", 0.8f)
                       .Position({{0, {0, 0, 0}}, {0.8f, {0, up, 0}}})
                       .Event(0.8f, "AnimEventShowSceneAnimFinished")
                       .Build();
    // Opening has no transition back to Open. It rests at the end of its clip, above the screen,
    // and goes to Closing when bClose is set again.
    return gb::AnimatorControllerBuilder("Curtain")
        .Bool("bClose")
        .State("Open", open)
        .State("Closing", closing)
        .State("DefaultClosed", closed)
        .State("Opening", opening)
        .Transition("Open", "Closing")
        .If("bClose")
        .Transition("Closing", "DefaultClosed")
        .ExitTime(1)
        .Transition("DefaultClosed", "Opening")
        .IfNot("bClose")
        .Transition("Opening", "Closing")
        .If("bClose")
        .Build();
  }();
  return controller;
}

namespace {

// Builds the shell of a pop-up and returns its root, switched off until it is opened. Through body
// the caller gets the cream panel to put its content on. The animator and Menu_wok sit together on
// the root, and the panel hangs under AnimationHolder so that it grows and shrinks with the clips.
gb::SceneObject* PopUp(const std::string& name, gb::SceneObject* popUps, const std::string& title,
                       gb::SceneObject*& body) {
  gb::SceneObject* p = gb::kit::StretchedRect(name, popUps);
  auto* dim = p->AddComponent<gb::Image>();
  dim->color = {0, 0, 0, 0.55f};
  p->AddComponent<gb::Animator>()->controller = PopUpController();
  p->AddComponent<Menu_wok>();
  gb::SceneObject* holder = gb::kit::UIRect("AnimationHolder", p, {0, 0}, {900, 900});
  body = RoundedPicture("Body", holder, {0, 0}, {900, 900}, kCream)->gameObject();
  gb::SceneObject* header = gb::kit::UIRect("HeaderHolder", body, {0, 330}, {800, 140});
  gb::kit::Label("TextHeader", header, {0, 0}, {800, 140}, title, 64)->color = kRed;
  p->SetActive(false);
  return p;
}

void Transition() {
  auto* root = gb::SceneObject::Create("Transition");
  root->AddComponent<gb::RectTransform>();
  auto* canvas = root->AddComponent<gb::Canvas>();
  // Puts the curtain above the scene's canvas, whose sorting order CanvasFrame leaves at its
  // default.
  canvas->sortingOrder = 20;
  root->AddComponent<gb::CanvasScaler>();
  root->AddComponent<LevelTransition_wok>();
  gb::SceneObject* curtain = gb::kit::StretchedRect("TransitionImageC", root);
  auto* img = curtain->AddComponent<gb::Image>();
  img->color = kRed;
  img->raycastTarget = false;
  gb::kit::Label("Title", curtain, {0, 0}, {1000, 200}, "Wok & Roll Kitchen", 80)->color = kGold;
  curtain->AddComponent<gb::Animator>()->controller = CurtainController();
  // Sits beside the animator because the clip events are delivered to the animated object, not to
  // the root that carries LevelTransition_wok.
  curtain->AddComponent<AnimationEvents_wok>();
}

}  // namespace

// The controller receives ButtonHomeYesClicked and ButtonHomeNoClicked from the leave question, so
// a scene that opens that pop-up must pass an object with both methods; the transition screen
// passes null. With a camera the canvas is drawn in that camera's space, and without one it keeps
// its default mode. The shield is added last so that it lies over the menus and the pop-ups.
Frame CanvasFrame(gb::SceneObject* controller, gb::Color background, gb::Camera* camera) {
  Frame f;
  f.canvas = gb::SceneObject::Create("Canvas");
  f.canvas->AddComponent<gb::RectTransform>();
  auto* canvas = f.canvas->AddComponent<gb::Canvas>();
  if (camera) {
    canvas->renderMode = gb::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 10;
  }
  f.canvas->AddComponent<gb::CanvasScaler>();
  f.menuManager = f.canvas->AddComponent<MenuManager_wok>();
  auto* bg = gb::kit::StretchedRect("Background", f.canvas)->AddComponent<gb::Image>();
  bg->color = background;
  bg->raycastTarget = false;
  f.menus = gb::kit::StretchedRect("Menus", f.canvas);
  f.popUps = gb::kit::StretchedRect("PopUps", f.canvas);

  // Each PopUp call points this at its new panel, so the content of one pop-up must be added
  // before the next is built.
  gb::SceneObject* body = nullptr;
  f.areYouSure = PopUp("PopUpAreYouSure", f.popUps, "Are you sure?", body);
  gb::kit::Label("TextQuestion", body, {0, 80}, {800, 200}, "Leave the kitchen and go home?", 44)
      ->color = kDark;
  RoundedButton("ButtonYes", body, {-200, -250}, {320, 150}, kRed, "Yes", controller,
                "ButtonHomeYesClicked");
  RoundedButton("ButtonNo", body, {200, -250}, {320, 150}, kDark, "No", controller,
                "ButtonHomeNoClicked");
  // Hangs under the holder, so it scales with the pop-up, but below the panel: the panel ends at
  // -450 and this area begins at -620 + 130 = -490.
  gb::SceneObject* ad = gb::kit::UIRect(
      "NativeAdWithCover", f.areYouSure->FindChild("AnimationHolder"), {0, -620}, {900, 260});
  RoundedPicture("Cover", ad, {0, 0}, {900, 260}, kGold);
  gb::kit::Label("LoadingHolder", ad, {0, 0}, {300, 100}, "...", 48)
      ->gameObject()
      ->SetActive(false);
  ad->SetActive(false);

  // Title and text stay empty here and are set when a message is shown, as the video error path
  // does through the menu manager.
  f.message = PopUp("PopUpMessage", f.popUps, "", body);
  gb::SceneObject* content = gb::kit::UIRect("ContentHolder", body, {0, 0}, {800, 400});
  gb::SceneObject* textBg =
      RoundedPicture("TextBG", content, {0, 0}, {800, 400}, kGold)->gameObject();
  gb::kit::Label("TextMessage", textBg, {0, 0}, {760, 380}, "", 40)->color = kDark;
  // The button passes its own pop-up along, which tells the menu manager on the canvas which one
  // to close.
  RoundedButton("ButtonOk", body, {0, -330}, {320, 150}, kRed, "OK", f.canvas, "ClosePopUpMenu",
                gb::Ref<gb::SceneObject>(f.message));

  f.pause = PopUp("PopUpPause", f.popUps, "Paused", body);
  RoundedButton("ButtonContinue", body, {0, -250}, {420, 150}, kRed, "Continue", f.canvas,
                "ClosePopUpMenu", gb::Ref<gb::SceneObject>(f.pause));

  // Every frame gets its own broker with no request in it, so a video asked for in an earlier
  // scene finds nobody to reward here.
  gb::SceneObject::Create("WatchVideoPopUp", f.popUps)->AddComponent<WatchVideoPopUp>();

  f.blockAll = gb::kit::StretchedRect("BlockAll", f.canvas);
  auto* shield = f.blockAll->AddComponent<gb::Image>();
  // Invisible, yet still a picture that can take presses. The canvas group decides whether it
  // does, and starts by letting them through.
  shield->color = {0, 0, 0, 0};
  auto* group = f.blockAll->AddComponent<gb::CanvasGroup>();
  group->blocksRaycasts = false;
  f.blockAll->AddComponent<BlockClicks_wok>();
  return f;
}

// The index is the digit itself. The pictures are drawn on the first call and kept, so the
// returned reference stays valid for later scenes.
const std::vector<std::shared_ptr<gb::Sprite>>& DigitSprites() {
  // Segments a..g of each digit, as bits 0..6.
  static const int kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  static const std::vector<std::shared_ptr<gb::Sprite>> digits = [] {
    std::vector<std::shared_ptr<gb::Sprite>> all;
    for (int digit = 0; digit < 10; ++digit) {
      const int w = 20, h = 36, t = 4;
      auto tex = std::make_shared<gb::Texture2D>(w, h);
      // The upper bounds are exclusive and y grows upward: with w 20, h 36 and t 4 the top segment
      // fills x 4 to 15 and y 32 to 35.
      auto fill = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
          for (int x = x0; x < x1; ++x) tex->SetPixel(x, y, kRed);
      };
      // Makes the whole texture transparent first; done after the segments, it would wipe them.
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) tex->SetPixel(x, y, {1, 1, 1, 0});
      int s = kSegments[digit];
      if (s & 0x01) fill(t, h - t, w - t, h);                      // a: top
      if (s & 0x02) fill(w - t, h / 2, w, h - t);                  // b: upper right
      if (s & 0x04) fill(w - t, t, w, h / 2);                      // c: lower right
      if (s & 0x08) fill(t, 0, w - t, t);                          // d: bottom
      if (s & 0x10) fill(0, t, t, h / 2);                          // e: lower left
      if (s & 0x20) fill(0, h / 2, t, h - t);                      // f: upper left
      if (s & 0x40) fill(t, h / 2 - t / 2, w - t, h / 2 + t / 2);  // g: middle
      tex->Apply();
      all.push_back(gb::PlaceholderArt::SpriteOf(tex));
    }
    return all;
  }();
  return digits;
}

// Each object is looked up before it is made, so a scene can call this on every start without
// creating doubles. The name searched for must equal the name of the created object, or a new one
// would be added each time. LeaveGame lists the sound manager, the variables, the curtain and the
// adverts manager for removal, so the next visit builds those four afresh.
void KeptObjects() {
  if (!gb::FindKeptObject("SoundManager_wok")) BuildSoundManagerObject();
  if (!gb::FindKeptObject("GlobalVariables_wok"))
    gb::SceneObject::Create("GlobalVariables_wok")->AddComponent<GlobalVariables_wok>();
  if (!gb::FindKeptObject("Transition")) Transition();
  if (!gb::FindKeptObject("AdsManager_wok"))
    gb::SceneObject::Create("AdsManager_wok")->AddComponent<launcher::AdsManager_wok>();
  if (!gb::FindKeptObject("EscapeButtonManager"))
    gb::SceneObject::Create("EscapeButtonManager")->AddComponent<EscapeButtonManager>();
  if (!gb::FindKeptObject("Shop")) gb::SceneObject::Create("Shop")->AddComponent<Shop>();
}

}  // namespace wok::kit
