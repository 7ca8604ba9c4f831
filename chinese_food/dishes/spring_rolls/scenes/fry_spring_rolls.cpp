// "FrySpringRolls": the fryer with its oil, the net with three rolls above it, the cable and its
// socket, the switch, the heat and progress bars; the plate comes in on a tray from the left.
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/dishes/spring_rolls/fry_spring_rolls_scene.h"
#include "chinese_food/dishes/spring_rolls/raw_spring_roll.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace wok {

namespace {

std::shared_ptr<gb::AnimationClip> Move(const char* name, float length, gb::Vector3 from,
                                        gb::Vector3 to, const std::string& path = "") {
  return gb::AnimationClipBuilder(name, length).Position({{0, from}, {length, to}}, path).Build();
}

// A bar whose fill grows with its state's normalized time.
gb::Animator* Indicator(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                        const char* state, gb::Color fill) {
  gb::SceneObject* bar = kit::Prop(name, parent, pos, {90, 420}, kit::kDark)->gameObject();
  gb::SceneObject* level = gb::kit::UIRect("Level", bar, {0, -200}, {70, 400});
  kit::Prop("Fill", level, {0, 200}, {70, 400}, fill);
  level->transform().localScale = {1, 0, 1};
  return kit::States(bar, {{state, gb::AnimationClipBuilder(state, 1)
                                       .Scale({{0, {1, 0, 1}}, {1, {1, 1, 1}}}, "Level")
                                       .Build()}});
}

gb::ParticleSystem* Bubbles(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos) {
  gb::ParticleSystem* ps = kit::Particles(name, parent, pos);
  ps->main.loop = true;
  ps->playOnAwake = true;
  ps->gameObject()->SetActive(false);
  return ps;
}

}  // namespace

void BuildFrySpringRolls() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<FrySpringRollsScene>();
  DishScreen s = MakeDishScreen(ctl, kCream);

  // The fryer and its oil; the net hangs above the oil until it lowers the rolls into it.
  Prop("Fryer", s.kitchen, {0, -330}, {900, 760}, {0.62f, 0.64f, 0.68f, 1});
  Prop("Oil", s.kitchen, {0, -300}, {760, 420}, {0.93f, 0.72f, 0.22f, 1});
  ctl->psFrying1 = Bubbles("Bubbles1", s.kitchen, {-200, -300});
  ctl->psFrying2 = Bubbles("Bubbles2", s.kitchen, {200, -300});
  ctl->psFrying3 = Bubbles("Bubbles3", s.kitchen, {0, -250});
  gb::SceneObject* net = gb::kit::UIRect("FryerNet", s.kitchen, {0, 100}, {720, 360});
  Prop("Net", net, {0, 0}, {720, 360}, {0.3f, 0.3f, 0.32f, 0.5f})->raycastTarget = false;
  Prop("NetHandle", net, {450, 120}, {260, 40}, kDark)->raycastTarget = false;
  const gb::Vector3 up(0, 100, 0), down(0, -290, 0), lifted(0, 120, 0), away(1300, 120, 0);
  ctl->animFryerNet = States(net, {{"Idle", nullptr},
                                   {"Show", Move("Show", 1.5f, up, down)},
                                   {"Remove", Move("Remove", 1, down, lifted)},
                                   {"Hide", Move("Hide", 1, lifted, away)}});
  for (int k = 0; k < 3; ++k) {
    const std::string n = std::to_string(k + 1);
    gb::Image* raw =
        Prop("SpringRoll" + n, net, {0, 100.0f - 100 * k}, {520, 88}, {0.97f, 0.9f, 0.72f, 1});
    gb::Image* fried = Prop("Fried", raw->gameObject(), {0, 0}, {520, 88}, gb::Color::white());
    fried->sprite = BoxArt(520, 88, {0.93f, 0.62f, 0.22f, 1});
    // The fried look takes the finger once the raw picture is switched off.
    fried->gameObject()->SetActive(false);
    raw->gameObject()->AddComponent<RawSpringRoll>();
    ctl->ImgRawSpringRolls.push_back(raw);
    ctl->ImgFriedSpringRolls.push_back(fried);
  }
  ctl->BurnedColor = {0.33f, 0.18f, 0.08f, 1};
  Marker("TopMovementLimit", s.kitchen, {0, 760});

  // The plate on its tray, coming in from the left when the rolls are fried.
  gb::SceneObject* tray =
      Prop("Tray", s.kitchen, {0, 560}, {1000, 420}, {0.55f, 0.36f, 0.22f, 1})->gameObject();
  Prop("Plate", tray, {0, 0}, {800, 380}, gb::Color::white(), true);
  for (int k = 0; k < 3; ++k)
    ctl->SpringRollsEndPos.push_back(
        &Marker("SpringRollPlace" + std::to_string(k + 1), tray, {0, 110.0f - 110 * k})
             ->transform());
  ctl->animTray = States(
      tray, {{"Idle", nullptr},
             {"ShowTray2", Move("ShowTray2", 0.6f, {-1200, 560, 0}, {0, 560, 0})},
             {"EndAnim", gb::AnimationClipBuilder("EndAnim", 0.5f)
                             .Scale({{0, {1, 1, 1}}, {0.25f, {1.05f, 1.05f, 1}}, {0.5f, {1, 1, 1}}})
                             .Build()}});

  // The cable plugs into the socket (its local origin); the switch below it.
  gb::SceneObject* socket =
      Prop("Socket", s.kitchen, {-420, -780}, {110, 110}, kDark)->gameObject();
  gb::SceneObject* cable = Prop("Cable", socket, {-40, -150}, {70, 160}, kGold)->gameObject();
  Tappable(cable, itemActionType::plug, true);
  ctl->Cable = &cable->transform();
  gb::Button* fryer = gb::kit::MakeButton("ButtonFryer", s.kitchen, {380, -780}, {180, 180},
                                          {0.25f, 0.25f, 0.28f, 1}, cam, "ButtonFryerClicked");
  gb::Image* on = Prop("on", fryer->gameObject(), {0, 0}, {120, 120}, {0.3f, 0.85f, 0.35f, 1});
  on->raycastTarget = false;
  on->gameObject()->SetActive(false);
  Prop("off", fryer->gameObject(), {0, 0}, {120, 120}, {0.85f, 0.25f, 0.2f, 1})->raycastTarget =
      false;
  ctl->ButtonFryer = fryer;
  ctl->animTemperatureInd = Indicator("TemperatureInd", s.kitchen, {-480, -120}, "RiseTemperature",
                                      {0.9f, 0.2f, 0.1f, 1});
  ctl->animProgress =
      Indicator("ProgressInd", s.kitchen, {480, -120}, "FryingProgress", {0.95f, 0.65f, 0.2f, 1});

  // The end message.
  gb::SceneObject* panel = gb::kit::UIRect("EndMenu", s.frame.menus, {0, 200}, {800, 300});
  ctl->imageEndMessage = gb::kit::Picture("Message", panel, {0, 0}, {800, 300}, gb::Color::white());
  ctl->endMessagesSprtes = {BoxArt(800, 300, {0.8f, 0.2f, 0.15f, 1}),
                            BoxArt(800, 300, {0.3f, 0.7f, 0.3f, 1}),
                            BoxArt(800, 300, {0.95f, 0.7f, 0.2f, 1})};
  ctl->animEndMenu = States(panel, {{"default", gb::AnimationClipBuilder("default", 0.4f)
                                                    .Scale({{0, {0, 0, 1}}, {0.4f, {1, 1, 1}}})
                                                    .Build()}});

  // Next and Replay share a holder; the holder is shown at an ending.
  gb::SceneObject* holder = gb::kit::UIRect("NextReplayHolder", s.frame.menus, {0, 0}, {10, 10});
  s.next->SetParent(holder, false);
  ctl->ButtonNext = s.next;
  ctl->ButtonReplay = RoundedButton("ButtonReplay", holder, {0, 840}, {240, 140}, kRed, "Replay",
                                    cam, "ButtonReplayClicked")
                          ->gameObject();
  // The holder shows Next alone after the plating; the failures switch Replay on and Next off.
  ctl->ButtonReplay->SetActive(false);
  ctl->animButtonNext = States(holder, {{"Shown", nullptr}});

  // The pause pop-up's continue button lifts the pause through the scene.
  ctl->PopUpPause = s.frame.pause;
  if (gb::SceneObject* body = s.frame.pause->FindChild("AnimationHolder/Body")) {
    if (gb::SceneObject* old = body->FindChild("ButtonContinue")) gb::DestroyImmediate(old);
    RoundedButton("ButtonContinue", body, {0, -250}, {420, 150}, kRed, "Continue", cam,
                  "ButtonUnpauseGameClicked");
  }

  TutorialHand(s, {{{-460, -930}, {-460, -930}},
                   {{380, -780}, {380, -780}},
                   {{380, -780}, {380, -780}},
                   {{0, -190}, {0, 570}},
                   {{0, 840}, {0, 840}}});
}

}  // namespace wok
