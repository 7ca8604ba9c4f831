// Scene data of the order desk ("MainScene"): the shop behind the counter, the title with its
// play button and menu buttons, the phone, the customer's place and the order cloud.
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/audio/audio_source.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "launcher/pizza/sound_settings.h"
#include "pizza/frame/menu_manager_oven.h"
#include "pizza/scenes/pizza_assets.h"
#include "pizza/scenes/pizza_scene_kit.h"
#include "pizza/scenes/pizza_scenes.h"
#include "pizza/steps/main_scene_controller.h"
#include "pizza/steps/on_main_scene_script_for_move_objects.h"

namespace pizza {

using namespace gb;

namespace {

// Makes a new controller on each call, with the name as prefix for its clips. The phone and its
// handset each get their own, with swings of 3 and 5 degrees, so the handset shakes harder.
std::shared_ptr<AnimatorController> PhoneController(const char* name, float swing) {
  // The single key at 0 puts the part upright again after ringing; without it the part could stay
  // tilted where the shake stopped.
  auto still =
      AnimationClipBuilder(std::string(name) + "Still", 1).Loop().RotationZ({{0, 0}}).Build();
  // With a swing of 3 the part turns from -3 to 3 and back in 0.2 s, five times a second. The
  // first and last keys are equal, so the loop has no jump.
  auto ringing = AnimationClipBuilder(std::string(name) + "Ringing", 0.2f)
                     .Loop()
                     .RotationZ({{0, -swing}, {0.1f, swing}, {0.2f, -swing}})
                     .Build();
  // One flag drives both directions: If and IfNot each belong to the transition named just before
  // them. The flag lives in each animator, so phone and handset need it set separately to ring
  // together.
  return AnimatorControllerBuilder(name)
      .Bool("ringing")
      .State("Still", still)
      .State("Ringing", ringing)
      .Transition("Still", "Ringing")
      .If("ringing")
      .Transition("Ringing", "Still")
      .IfNot("ringing")
      .Build();
}

// A title menu button: it waits off screen and slides to its point.
Button* MenuButton(const std::string& name, SceneObject* menu, SceneObject* canvas, Vector2 off,
                   Vector2 on, Color color, const std::string& caption, SceneObject* target,
                   const std::string& method) {
  Button* b = kit::RoundButton(name, menu, off, {180, 180}, color, caption, target, method);
  auto* mover = b->gameObject()->AddComponent<OnMainSceneScriptForMoveObjects>();
  // The end point hangs on the canvas, not on the button; as a child of the button it would slide
  // away with it. The menu is centred on the canvas, so both points are given in the same
  // coordinates.
  mover->pointForStart = kit::Marker(name + "Point", canvas, on);
  return b;
}

}  // namespace

// Most of the calls add children to the canvas, and their order decides what is in front: shop,
// desk, phone, cloud, title, menu. Insert new objects with care, since the customer's place among
// the children is counted by position.
void BuildMainScene() {
  kit::Shell shell = kit::SceneShell(Color(0.96f, 0.86f, 0.7f, 1));
  auto* controller = shell.camera->AddComponent<MainSceneController>();
  SceneObject* canvas = shell.canvas;
  controller->canvas = canvas;
  controller->charsPrefabs = CharactersAsset();

  // The shop behind the counter; the customer comes in front of it (third child of "Canvas").
  SceneObject* shop =
      kit::Panel("Shop", canvas, {0, 380}, {1000, 900}, Color(0.98f, 0.93f, 0.82f, 1))
          ->gameObject();
  gb::kit::Picture("Window", shop, {0, 120}, {700, 500}, Color::white(),
                   kit::RoundedBoxSprite(70, 50, 6, Color(0.6f, 0.82f, 0.95f, 1)));
  // At x -1000 the customer starts well to the left of the 1080 wide canvas, whose edge is at
  // -540.
  controller->PosForPrefabInst = kit::Marker("PosForPrefabInst", canvas, {-1000, -80});

  // The desk follows the shop so that it covers the lower part of the customer standing between
  // them.
  Image* desk = kit::Panel("Desk", canvas, {0, -640}, {1080, 700}, kit::kWood);
  desk->raycastTarget = false;
  gb::kit::Picture("DeskTop", desk->gameObject(), {0, 330}, {1080, 60},
                   Color(0.45f, 0.28f, 0.15f, 1));

  // The phone on the counter.
  Button* phone = kit::RoundButton("phonepart1", canvas, {330, -460}, {240, 150}, kit::kTomato, "",
                                   shell.camera, "PhoneTap");
  // The phone ignores taps until something makes it interactable.
  phone->interactable = false;
  phone->gameObject()->AddComponent<Animator>()->controller = PhoneController("Phone", 3);
  // Switching the phone's own source on rings.
  auto* phoneSound = phone->gameObject()->AddComponent<AudioSource>();
  phoneSound->clip = AudioClip::Create("ringing", 2);
  phoneSound->loop = true;
  // Together with the switched-off component this makes enabling the source the start signal and
  // disabling it the end. Left enabled, it would ring as soon as the scene opens.
  phoneSound->playOnAwake = true;
  phoneSound->SetEnabled(false);
  controller->phonepart1 = phone->gameObject();
  Image* handset = kit::Panel("phonepart2", canvas, {330, -370}, {280, 70}, kit::kDark);
  // The handset overlaps the top of the phone button; taps there must reach the button behind it.
  handset->raycastTarget = false;
  handset->gameObject()->AddComponent<Animator>()->controller = PhoneController("Handset", 5);
  controller->phonepart2 = handset->gameObject();
  Image* hand = gb::kit::Picture("tutorialForPhone", canvas, {440, -580}, {120, 160},
                                 Color::white(), kit::HandSprite());
  hand->raycastTarget = false;
  hand->gameObject()->SetActive(false);
  controller->tutorialForPhone = hand->gameObject();

  // The cloud with the recipe; it waits off screen and slides to its child 0.
  Image* cloud = kit::Panel("order", canvas, {1500, 430}, {620, 560}, Color::white());
  auto* cloudButton = cloud->gameObject()->AddComponent<Button>();
  // The whole cloud is a button, and the smaller one inside calls the same TakeOrder, so a tap on
  // the recipe text works as well as one on the caption.
  cloudButton->onClick.AddPersistentListener(controller, "TakeOrder");
  // Must stay the first thing added to the cloud, because the mover goes by child 0. The offset
  // counts from the cloud: 1500 - 1320 = 180, so it comes to rest at x 180 with its height
  // unchanged.
  gb::kit::UIRect("Destination", cloud->gameObject(), {-1320, 0}, {10, 10});
  Text* recipe = gb::kit::Label("RecipeText", cloud->gameObject(), {0, 40}, {560, 420}, "", 38);
  recipe->color = kit::kDark;
  recipe->alignment = TextAnchor::MiddleLeft;
  kit::RoundButton("TakeOrderBtn", cloud->gameObject(), {0, -220}, {300, 90}, kit::kBasil, "接单",
                   shell.camera, "TakeOrder");
  // No pointForStart is set, unlike for the logo and the menu buttons: the cloud's end point is
  // its own child.
  cloud->gameObject()->AddComponent<OnMainSceneScriptForMoveObjects>()->character_or_order = true;
  controller->orderDialogCloud = cloud->gameObject();

  // The title and the play button, and the menu buttons that slide in.
  Image* logo = kit::Panel("logo", canvas, {0, 420}, {860, 620}, kit::kTomato);
  gb::kit::Label("Title", logo->gameObject(), {0, 150}, {800, 200}, "披萨店", 130)->color =
      kit::kCream;
  Button* play = kit::RoundButton("playBtn", logo->gameObject(), {0, -140}, {440, 180}, kit::kBasil,
                                  "开始", shell.camera, "BtnPlay");
  auto* logoMover = logo->gameObject()->AddComponent<OnMainSceneScriptForMoveObjects>();
  logoMover->logo = true;
  // The logo leaves upwards. It is 620 high, so at y 1700 its lower edge is at 1390, well above
  // the screen's top at 960.
  logoMover->pointForStart = kit::Marker("logoPoint", canvas, {0, 1700});
  controller->logo = logo->gameObject();
  controller->playBtn = play->gameObject();
  // A sibling of the logo, not a child: it is drawn in front of the logo's upper right part but
  // doesn't move or hide with it.
  Image* shine = gb::kit::Picture("ShineLogo", canvas, {300, 640}, {120, 120}, Color::white(),
                                  kit::ShapeSprite("星形", 64, kit::kCheese));
  shine->raycastTarget = false;
  controller->ShineLogo = shine->gameObject();

  SceneObject* menu = gb::kit::UIRect("menuWithBtns", canvas, {0, 0}, {1080, 1920});
  controller->menuWithBtns = menu;
  // The button is made without a target because its receiver, SoundSettings, is added to the
  // button itself afterwards.
  Button* sound = MenuButton("SoundButton", menu, canvas, {-800, 840}, {-420, 840}, kit::kBasil,
                             "声音", nullptr, "");
  auto* settings = sound->gameObject()->AddComponent<launcher::SoundSettings>();
  sound->onClick.AddPersistentListener(settings, "SoundAndMusicOff");
  Image* off = gb::kit::Picture("SoundOff", sound->gameObject(), {0, 0}, {150, 24},
                                Color(0.8f, 0.1f, 0.1f, 1));
  // The bar lies across the middle of the button; with ray casts on it would catch the taps meant
  // to switch the sound back on.
  off->raycastTarget = false;
  off->gameObject()->SetActive(false);
  settings->soundOff = off->gameObject();
  controller->soundBtn = sound->gameObject();
  // Slides in from the right: at x 800 the 180 wide button begins at 710, past the edge at 540,
  // and it stops at 420. The sound button does the same from the left.
  MenuButton("HomeButton", menu, canvas, {800, 840}, {420, 840}, kit::kDark, "返回", canvas,
             "TurnGame2");
  MenuButton("PrivacyButton", menu, canvas, {800, 640}, {420, 640}, Color(0.4f, 0.4f, 0.6f, 1),
             "隐私", canvas, "OpenPrivacyPolicyLink");

  // The pop-ups of the order desk: the exit question and the cross promotion.
  SceneObject* body = nullptr;
  // PopUp hands the window's inner object back through body. The same variable serves both
  // pop-ups, so the buttons of one must be added before the next call replaces it.
  SceneObject* exit = kit::PopUp("exitpopup", shell.popUps, "退出游戏?", body);
  Button* yes = kit::RoundButton("ButtonYes", body, {-200, -250}, {320, 150}, kit::kTomato, "是",
                                 canvas, "ExitDialogBtnYes", Ref<SceneObject>(exit));
  // A second listener on the same button, after the one given to RoundButton: the tap first runs
  // ExitDialogBtnYes with the pop-up, then TurnGame2.
  yes->onClick.AddPersistentListener(canvas, "TurnGame2");
  kit::RoundButton("ButtonNo", body, {200, -250}, {320, 150}, kit::kDark, "否", canvas,
                   "ClosePopUpMenu", Ref<SceneObject>(exit));
  exit->SetActive(true);  // the menu manager switches it off when the scene starts
  // The exit question has to be in this list, since it is left active above.
  shell.menus->disabledObjects = {exit};
  SceneObject* promo = kit::PopUp("PopUpInterstitial", shell.popUps, "更多游戏", body);
  kit::RoundButton("ButtonClose", body, {0, -300}, {320, 150}, kit::kDark, "关闭", canvas,
                   "ClosePopUpMenu", Ref<SceneObject>(promo));
  // Keeps both pop-ups in front of the desk, the title and the menu, all of which were added to
  // the canvas after the shell.
  shell.popUps->transform().SetAsLastSibling();
}

}  // namespace pizza
