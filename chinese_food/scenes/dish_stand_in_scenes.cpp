// The first scene of each dish chain, standing in until the dish is built: the dish's name,
// a tutorial hand on its first hint, Home and Next.
#include "chinese_food/scenes/wok_scenes.h"

#include "chinese_food/frame/dish_stand_in_scene.h"
#include "chinese_food/frame/tutorial.h"
#include "chinese_food/scenes/wok_scene_kit.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace wok {

namespace {

std::shared_ptr<gb::AnimatorController> HandController() {
  return gb::AnimatorControllerBuilder("TutorialHand")
      .State("default", gb::AnimationClipBuilder("default", 1).Loop().Scale({{0, {1, 1, 1}}}))
      .State("pointerDown",
             gb::AnimationClipBuilder("pointerDown", 1).Loop().Scale({{0, {0.85f, 0.85f, 1}}}))
      .State("pointerTap",
             gb::AnimationClipBuilder("pointerTap", 0.5f)
                 .Loop()
                 .Scale({{0, {1, 1, 1}}, {0.25f, {0.8f, 0.8f, 1}}, {0.5f, {1, 1, 1}}}))
      .Build();
}

std::shared_ptr<gb::AnimatorController> HolderController() {
  return gb::AnimatorControllerBuilder("TutorialHolder")
      .State("HideTutorial",
             gb::AnimationClipBuilder("HideTutorial", 0.2f).Float("alpha", {{0, 1}, {0.2f, 0}}))
      .State("ShowTutorial",
             gb::AnimationClipBuilder("ShowTutorial", 0.2f).Float("alpha", {{0, 0}, {0.2f, 1}}))
      .Build();
}

// The hand, its holder and one pair of hint points.
void TutorialHand(gb::SceneObject* canvas, gb::Vector2 from, gb::Vector2 to) {
  using namespace kit;
  gb::SceneObject* holder = gb::kit::StretchedRect("TutorialHolder", canvas);
  auto* group = holder->AddComponent<gb::CanvasGroup>();
  group->alpha = 0;
  group->blocksRaycasts = false;
  auto* holderAnim = holder->AddComponent<gb::Animator>();
  holderAnim->controller = HolderController();
  auto* tut = holder->AddComponent<Tutorial>();
  tut->animTutorialHolder = holderAnim;
  gb::SceneObject* hand = gb::kit::UIRect("Hand", holder, from, {140, 140});
  auto* img = hand->AddComponent<gb::Image>();
  img->sprite = gb::PlaceholderArt::CircleSprite(48, 48, {1, 1, 1, 0.9f});
  img->raycastTarget = false;
  auto* handAnim = hand->AddComponent<gb::Animator>();
  handAnim->controller = HandController();
  tut->animTutorial = handAnim;
  tut->tutStartPos.push_back(&gb::kit::UIRect("StartPos0", holder, from, {10, 10})->transform());
  tut->tutEndPos.push_back(&gb::kit::UIRect("EndPos0", holder, to, {10, 10})->transform());
}

void BuildDish(const char* title) {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<DishStandInScene>();
  Frame f = CanvasFrame(cam, {0.93f, 0.87f, 0.76f, 1});
  ctl->PopupAreYouSure = &f.areYouSure->transform();
  gb::kit::Label("Title", f.menus, {0, 700}, {1000, 160}, title, 72)->color = kRed;
  RoundedPicture("Table", f.menus, {0, -150}, {1000, 700}, {0.55f, 0.35f, 0.20f, 1});
  auto* bowl = gb::kit::UIRect("Bowl", f.menus, {0, -100}, {420, 420})->AddComponent<gb::Image>();
  bowl->sprite = gb::PlaceholderArt::CircleSprite(80, 80, gb::Color::white());
  gb::kit::Label("Soon", f.menus, {0, 400}, {1000, 100}, "The kitchen is being set up", 44)->color =
      kDark;
  RoundedButton("ButtonHome", f.menus, {-360, -840}, {280, 150}, kRed, "Home", cam,
                "ButtonHomeClicked");
  RoundedButton("ButtonNext", f.menus, {360, -840}, {280, 150}, kGold, "Next", cam,
                "ButtonNextClicked");
  // The hand sits above the scene's UI but below the pop-ups and the blocker.
  TutorialHand(f.canvas, {-250, -100}, {0, -100});
  f.canvas->FindChild("TutorialHolder")->SetSiblingIndex(f.menus->GetSiblingIndex() + 1);
}

}  // namespace

void BuildNoodlesStandIn() {
  BuildDish("Noodles");
}
void BuildSweetDumplingsStandIn() {
  BuildDish("Sweet Dumplings");
}
void BuildFortuneCookiesStandIn() {
  BuildDish("Fortune Cookies");
}
void BuildDimSumStandIn() {
  BuildDish("Dim Sum");
}
void BuildSpringRollsStandIn() {
  BuildDish("Spring Rolls");
}

}  // namespace wok
